#pragma once

#include <vector>

#include "games/colourfill/rules/level_data.h"

namespace cabinet::colorfill {

using Paths = std::vector<CellPath>;

/// The answer's paths, without that of the blocked cells.
Paths PathsOf(const LevelData& level);

/// What came of trying every way to fill a board.
struct Survey {
  /// False when the search was cut short, and the rest tells only of its beginning.
  bool isWhole = true;
  std::vector<Paths> solutions;
  /// Positions with more than one move that is not plainly lost.
  int forks = 0;
  /// That a player who picks blindly among such moves wins without taking one back.
  double chance = 0;
  int cells = 0;

  /// Adds the luck and the trials that a solution takes, both as logarithms, and the board's size.
  /// Only for a whole search that found a solution.
  double Difficulty() const;
};

struct SearchLimits {
  int solutions, steps;
};

/// A path as the player first sees it.
struct Snake {
  int start, length;
};

/// Fills the level's open cells with the snakes, under its keys, locks, arrows and numbers. A move
/// is plainly lost when it strands cells, or leaves more dead ends than there are snakes to end in
/// them. Throws a `DataError` for a board of more than about 11 by 10.
Survey Search(const LevelData& level, const std::vector<Snake>& snakes, SearchLimits limits);
/// With the level's own snakes.
Survey Search(const LevelData& level, SearchLimits limits);

}  // namespace cabinet::colorfill
