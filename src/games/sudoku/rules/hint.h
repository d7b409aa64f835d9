#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "games/sudoku/rules/solution.h"
#include "games/sudoku/rules/sudoku_level.h"

namespace cabinet::sudoku {

/// Whether every cell holds its answer.
bool IsSolved(const Sudoku& sudoku, const Answer& answer);

namespace hint {

struct Solved {};

/// What must go before any reasoning can be trusted.
struct Mistakes {
  /// The cells whose digit is not their answer.
  std::vector<int> wrongDigits;
  /// The marks that clash with a digit.
  CellMarks wrongMarks;
};

/// The next step needs pencil marks, and these cells lack their answer among theirs.
struct MissingMarks {
  std::vector<int> cells;
};

using Step = std::shared_ptr<const ISolution>;

/// No technique applies, so only revealing an answer helps.
struct Stuck {
  std::vector<int> emptyCells;
};

}  // namespace hint

using Hint =
    std::variant<hint::Solved, hint::Mistakes, hint::MissingMarks, hint::Step, hint::Stuck>;

/// What the tip button has to offer. A step that needs no marks is preferred.
Hint FindHint(const Sudoku& sudoku, const Answer& answer);

}  // namespace cabinet::sudoku
