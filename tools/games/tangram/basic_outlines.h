#pragma once

#include <functional>
#include <optional>
#include <span>

#include "games/tangram/figures.h"
#include "games/tangram/tangram_maker.h"

/// The levels of `TANGRAM`: outlines of things, drawn in whole cells and cut into rectangles. The
/// play window shows where a piece of this game would land by the piece's box, which is only true
/// of a rectangle.
namespace cabinet::tangram {

/// Turns a cut outline into a level, or gives nothing when its pieces do not fit the tray.
using Offering = std::function<std::optional<levels::Candidate>(Puzzle, Random&)>;

/// Adds every mode of the game, beginning with `guide`.
void AddBasicOutlines(levels::Campaign& campaign, levels::Candidate guide, const Offering& offer);

/// How an outline is cut into rectangles.
struct CutPlan {
  int pieces = 0;
  /// How many of them may be single cells; the others are at least dominoes.
  int singles = 0;
  /// The longest side. Past four cells, only bars one or two cells thick are that long; the
  /// others are up to three by four.
  int longest = 4;
};
/// Cuts whole cells into rectangles of varied sizes. Nothing when the attempt fails.
std::vector<packing::Spots> CutIntoRectangles(const packing::Spots& cells, const CutPlan& plan,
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
