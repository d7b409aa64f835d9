#pragma once

#include <optional>

#include "games/pipes/flow/rules/flow_level.h"
#include "platform/base/random.h"

namespace cabinet::flow {

enum class Outline {
  SQUARES,
  /// Hexagonal cells that fill the frame.
  HEXES,
  /// Hexagonal cells with the frame's corners cut away.
  HONEYCOMB
};

struct BoardPlan {
  int width, height;
  Outline outline = Outline::SQUARES;
  /// How many holes to punch; each comes with its mirror images.
  int holes = 0;
  int bridges = 0;
};

/// A symmetric board without answers, or nothing when the draw left a dead end or misplaced a
/// bridge. Hexagonal boards need an odd width, and those with holes an odd height too.
std::optional<FlowLevelData> DrawBoard(const BoardPlan& plan, Random& random);

}  // namespace cabinet::flow
