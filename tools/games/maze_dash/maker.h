#pragma once

#include "games/mazes/maze_dash/rules/level_data.h"
#include "platform/base/random.h"

namespace cabinet::maze_dash {

/// What a level is to have. Plain walls are added as needed.
struct Recipe {
  int columns = 0, rows = 0;
  int snakes = 1;
  int breakables = 0, arrows = 0;
  /// Portals look alike, so there is never more than one pair.
  bool portals = false;
  int keys = 0, locks = 0;
};

/// Makes a level that can be won, without its answer, or nothing when the attempt ends untidily.
///
/// It plays swipes forward on a symmetric board, and puts in the snakes' way the items that stop or
/// turn them. An item only ever goes on a cell that no snake has met, so earlier swipes stay as
/// they were. The few cells that are left over become walls.
std::optional<MazeDashLevelData> MakeLevel(const Recipe& recipe, Random& random);

}  // namespace cabinet::maze_dash
