#pragma once

#include "games/mazes/maze_dash/rules/maze_dash_model.h"

/// Levels as rows of text, with the standard items:
///
///     .  floor       _  no cell          1-9  snakes, in moving order
///     #  wall        x  breakable wall   > v < ^  arrows
///     O  portal (paired in reading order)   k  key   L  lock
namespace cabinet::maze_dash {

MazeDashLevelData FromPicture(const std::vector<std::string_view>& rows);

/// The cells row by row, with nothing between the rows.
std::string ToPicture(const MazeDashLevelData& level);

/// A model at the start of the level, with the standard configuration and its first snapshot.
MazeDashModel Started(MazeDashLevelData level);

inline constexpr std::string_view ARROW_LETTERS = ">v<^";

}  // namespace cabinet::maze_dash
