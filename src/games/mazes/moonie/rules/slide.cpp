/*
 * Works out how the ball slides and translates between paths, directions and finger drags.
 * FindPath builds on SlideEnd and lists the cells up to the resting place.
 */
#include "games/mazes/moonie/rules/slide.h"

namespace cabinet::moonie {

// Relies on the ring of walls to stop the loop; `from` must lie inside it.
Cell SlideEnd(const MoonieLevelData& level, Cell from, MoveDirection direction) {
  while (level.IsFloor(Step(from, direction))) from = Step(from, direction);
  return from;
}

Path FindPath(const MoonieLevelData& level, Cell from, MoveDirection direction) {
  const Cell end = SlideEnd(level, from, direction);
  Path path{from};
  while (path.back() != end) path.push_back(Step(path.back(), direction));
  return path;
}

std::vector<MoveDirection> SwipesOf(const Path& path) {
  std::vector<MoveDirection> swipes;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const MoveDirection direction = DirectionOf(path[i - 1], path[i]);
    // Steps in one direction merge into one swipe: down, down, right gives DOWN, RIGHT.
    if (swipes.empty() || swipes.back() != direction) swipes.push_back(direction);
  }
  return swipes;
}

MoveDirection ReadSwipe(Vec2 drag, float threshold) {
  using enum MoveDirection;
  const Vec2 length = glm::abs(drag);
  if (std::max(length.x, length.y) <= threshold) return NONE;
  // A drag of (-14, 9) is LEFT, and (12, -12) is UP.
  if (length.x > length.y) return drag.x > 0 ? RIGHT : LEFT;
  return drag.y > 0 ? DOWN : UP;
}

}  // namespace cabinet::moonie
