#pragma once

#include <span>

#include "games/mazes/moonie/rules/slide.h"
#include "platform/base/random.h"

namespace cabinet::moonie {

/// Which image of each slide is carved along with it.
enum class Balance { FREE, MIRRORED, TURNED };

struct Recipe {
  /// Without the ring of walls.
  int columns = 0, rows = 0;
  Balance balance = Balance::FREE;
  /// How many squares of four floor cells there may be: none gives corridors, many give halls.
  int halls = 0;
};

/// Carves slides out of solid wall, a few at a time, keeping only those after which the ball can
/// still get back from anywhere and cross every cell. Gives a level without its answer, or nothing
/// when the board is not evenly filled.
std::optional<MoonieLevelData> MakeLevel(const Recipe& recipe, Random& random);

/// A level from rows of text without the ring: '#' is wall, '.' floor and 'o' the ball.
MoonieLevelData FromPicture(const std::vector<std::string_view>& rows);

/// The path that the swipes give, from the start.
Path Rolled(const MoonieLevelData& level, std::span<const MoveDirection> swipes);

}  // namespace cabinet::moonie
