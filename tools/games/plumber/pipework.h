#pragma once

#include <optional>
#include <vector>

#include "games/pipes/plumber/rules/plumber_define.h"
#include "platform/base/random.h"

namespace cabinet::plumber {

/// Open sides of a cell: bit 0 is the top, and the others follow clockwise.
using Sides = unsigned;

Sides SidesOf(PipeType type, int rotation);

/// The cell beyond that side (0 to 3), or −1 at the board's edge.
int CellBeyond(int cell, int side, int boardSide);

enum class Outline { FULL, ROUNDED, RING, CROSS, DIAMOND };

struct PipeworkPlan {
  int side = 5;
  Outline outline = Outline::FULL;
  /// Cells inside the outline that stay empty.
  int gaps = 0;
  int networks = 1;
  int tees = 0, crosses = 0, doubleBends = 0;
};

/// One pipe of a solved board.
struct Strand {
  int cell;
  Sides sides;
  int network = -1;
};

/// Pipes that join up without a leak or a loop into exactly the planned networks, in reading order.
/// Those with one open side are the places for sources and ends. Nothing when the attempt fails.
std::optional<std::vector<Strand>> LayPipework(const PipeworkPlan& plan, Random& random);

}  // namespace cabinet::plumber
