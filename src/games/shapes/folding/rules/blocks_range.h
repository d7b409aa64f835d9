#pragma once

#include "games/shapes/folding/rules/folding_blocks_level.h"

namespace cabinet::folding {

inline constexpr Direction FOLD_DIRECTIONS[] = {Direction::UP, Direction::DOWN, Direction::LEFT,
                                                Direction::RIGHT};

/// To the next cell that way; y runs up.
IVec2 StepOf(Direction direction);

/// The rectangle round a colour's cells. It holds both of its corners.
struct BlocksRange {
  IVec2 min{}, max{};

  /// Of a list that is not empty.
  static BlocksRange Around(const Cells& cells);

  IVec2 Size() const { return max - min + 1; }
  bool Contains(IVec2 cell) const { return glm::clamp(cell, min, max) == cell; }
  /// The middle of one side, which lies between cells: the hinge of a fold that way.
  Vec2 Hinge(Direction side) const;
  /// A cell's image across that side.
  IVec2 Mirror(IVec2 cell, Direction side) const;
  /// After a fold that way, and before it.
  BlocksRange Doubled(Direction side) const;
  BlocksRange Halved(Direction side) const;

  bool operator==(const BlocksRange&) const = default;
};

}  // namespace cabinet::folding
