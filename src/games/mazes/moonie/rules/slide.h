#pragma once

#include <array>

#include "games/mazes/moonie/rules/level_data.h"

namespace cabinet::moonie {

/// `NONE` stands for the replay of a given path.
enum class MoveDirection { NONE, UP, DOWN, RIGHT, LEFT };

/// Also the order in which a search tries them.
inline constexpr std::array SLIDE_DIRECTIONS{MoveDirection::DOWN, MoveDirection::UP,
                                             MoveDirection::RIGHT, MoveDirection::LEFT};

constexpr Cell Step(Cell cell, MoveDirection direction) {
  using enum MoveDirection;
  return {cell.X + (direction == RIGHT) - (direction == LEFT),
          cell.Y + (direction == DOWN) - (direction == UP)};
}

/// The way from a cell to another in its row or column.
constexpr MoveDirection DirectionOf(Cell from, Cell to) {
  using enum MoveDirection;
  if (from.X != to.X) return to.X > from.X ? RIGHT : LEFT;
  return to.Y > from.Y ? DOWN : UP;
}

/// Where a ball that is sent from `from` comes to rest.
Cell SlideEnd(const MoonieLevelData& level, Cell from, MoveDirection direction);

/// The cells of that slide; only `from` when a wall is next to it.
Path FindPath(const MoonieLevelData& level, Cell from, MoveDirection direction);

/// The swipes that make the ball follow the path.
std::vector<MoveDirection> SwipesOf(const Path& path);

/// The way of a drag, or `NONE` while it is no longer than the threshold. A tie is up or down.
MoveDirection ReadSwipe(Vec2 drag, float threshold = 10);

}  // namespace cabinet::moonie
