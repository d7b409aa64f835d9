/*
 * Does the geometry of folds on whole cells: a side gives a step, and the step gives the hinge,
 * the mirror image and the grown or shrunk rectangle.
 */
#include "games/shapes/folding/rules/blocks_range.h"

namespace cabinet::folding {
namespace {

/// With one side moved outwards by the length that `amount` has along that axis.
BlocksRange Pushed(BlocksRange range, Direction side, IVec2 amount) {
  const IVec2 step = StepOf(side);
  (step.x + step.y > 0 ? range.max : range.min) += step * amount;
  return range;
}

}  // namespace

IVec2 StepOf(Direction direction) {
  // Indexed by the value of the direction, so the order must match that enum.
  static constexpr IVec2 STEPS[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  return STEPS[static_cast<int>(direction)];
}

BlocksRange BlocksRange::Around(const Cells& cells) {
  BlocksRange range{cells.front(), cells.front()};
  for (IVec2 cell : cells) range = {glm::min(range.min, cell), glm::max(range.max, cell)};
  return range;
}

Vec2 BlocksRange::Hinge(Direction side) const {
  return Vec2(min + max + StepOf(side) * Size()) / 2.f;
}

IVec2 BlocksRange::Mirror(IVec2 cell, Direction side) const {
  // Only the fold's axis changes. For columns 2 to 3 folded right, twice the hinge is 7, so column
  // 3 lands on 4 and column 2 on 5.
  return cell + glm::abs(StepOf(side)) * (IVec2(2.f * Hinge(side)) - 2 * cell);
}

BlocksRange BlocksRange::Doubled(Direction side) const { return Pushed(*this, side, Size()); }

// Exact after a fold, as the doubled length is even.
BlocksRange BlocksRange::Halved(Direction side) const { return Pushed(*this, side, -Size() / 2); }

}  // namespace cabinet::folding
