#pragma once

#include "games/sudoku/rules/solver.h"
#include "levels/campaign.h"

namespace cabinet::sudoku {

/// What the hint solver needs for a puzzle.
struct Grade {
  /// Runs the solver, with every mark filled in, until it stops.
  explicit Grade(const Sudoku& puzzle);

  /// The board on which the solver stopped.
  const Sudoku& Last() const;
  /// The number of the hardest technique, or one beyond the last when the solver got stuck.
  int Rank() const;
  /// The rank, and as a fraction the work of all the steps.
  double Difficulty() const;

  Solver solver;
  /// Of the steps taken; none when there was no step to take.
  std::optional<SolutionType> hardest;
};

/// Four modes of a hundred levels, by rising `Grade::Difficulty`.
void MakeLevels(levels::Campaign& campaign);

}  // namespace cabinet::sudoku
