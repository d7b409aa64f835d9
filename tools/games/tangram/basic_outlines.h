#pragma once

#include <functional>
#include <optional>
#include <span>

#include "games/tangram/figures.h"
#include "games/tangram/tangram_maker.h"

/// The levels of `TANGRAM`: outlines of things, drawn in whole cells and cut into polyominoes.
namespace cabinet::tangram {

/// Turns a cut outline into a level, or gives nothing when its pieces do not fit the tray.
using Offering = std::function<std::optional<levels::Candidate>(Puzzle, Random&)>;

/// Adds every mode of the game, beginning with `guide`.
void AddBasicOutlines(levels::Campaign& campaign, levels::Candidate guide, const Offering& offer);

/// Cuts whole cells, in one piece, into `count` polyominoes of about equal size, none of them
/// longer than `longest` cells across or down. Nothing when the attempt fails.
std::vector<packing::Spots> CutIntoPolyominoes(const packing::Spots& cells, int count, int longest,
                                               Random& random);

/// The drawings of things, in '#' for a cell and '.' for none. Each is used once.
std::span<const Figure> BasicDrawings();

/// A drawing as cells, from (0, 0) on.
struct BasicOutline {
  std::string_view name;
  packing::Spots cells;
};
/// All drawings, the smallest first.
std::vector<BasicOutline> BasicOutlines();

}  // namespace cabinet::tangram
