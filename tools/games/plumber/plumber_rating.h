#pragma once

#include "games/pipes/plumber/rules/plumber_level.h"

namespace cabinet::plumber {

/// What a level asks of a player who settles each pipe that has only one way not to leak.
struct PlumberRating {
  int taps = 0;
  /// Summed over the pipes, the pass over the board in which each was settled.
  int passes = 0;
  /// How often leaks told nothing more, and the water had to be traced. Every double bend is one.
  int traces = 0;
  double difficulty = 0;
};

PlumberRating RateLevel(const PlumberLevelData& board, const PlumberAnswerData& answer);

}  // namespace cabinet::plumber
