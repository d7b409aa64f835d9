#pragma once

#include <memory>
#include <vector>

#include "games/sudoku/rules/solution.h"

namespace cabinet::sudoku {

/// Finds the next logical step: that of the simplest technique that applies. It works on a copy of
/// the board, and every run starts afresh.
class Solver {
 public:
  /// Finds one step, or with `solveAll` one after another until none is left. With `autoCandidate`
  /// it first fills in every mark. True when a step was found and, with `solveAll`, the last one
  /// fills the board.
  bool Solve(const Sudoku& sudoku, bool solveAll, bool autoCandidate);
  /// Finds one step that a player can see without pencil marks.
  bool TryIntuitionSolve(const Sudoku& sudoku);

  /// The step of that one technique, or null.
  static std::shared_ptr<const ISolution> TrySolve(const Sudoku& sudoku, SolutionType solutionType,
                                                   bool isIntuition = false);

  /// The board that the last run began with.
  const Sudoku& rawSudoku() const { return _rawSudoku; }

  /// The steps of the last run, in order.
  std::vector<std::shared_ptr<const ISolution>> lstSolution;

 private:
  bool AddStep(const Sudoku& sudoku, bool isIntuition);

  Sudoku _rawSudoku;
};

}  // namespace cabinet::sudoku
