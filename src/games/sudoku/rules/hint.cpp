/*
 * Chooses a hint through a fixed order of checks, in which the later ones rely on the earlier. A
 * solved board ends the search, mistakes are reported before any reasoning, and steps that need no
 * marks are tried before those that do. The empty cells are returned only when no technique
 * applies.
 */
#include "games/sudoku/rules/hint.h"

#include <functional>

#include "games/sudoku/rules/solver.h"

namespace cabinet::sudoku {
namespace {

std::vector<int> CellsWhere(const Sudoku& sudoku, auto test) {
  std::vector<int> cells;
  for (const SudokuNode& node : sudoku.GetNodes()) {
    if (test(node)) cells.push_back(node.index);
  }
  return cells;
}

hint::Mistakes FindMistakes(const Sudoku& sudoku, const Answer& answer) {
  hint::Mistakes mistakes;
  for (const SudokuNode& node : sudoku.GetNodes()) {
    if (!node.IsEmpty() && node.num != answer[node.index]) {
      mistakes.wrongDigits.push_back(node.index);
    }
    for (int mark : node.lstCandidate) {
      // An entry is made only for a clashing mark, because FindHint takes an empty wrongMarks to
      // mean that there are none.
      if (!sudoku.CanFill(node.index, mark)) mistakes.wrongMarks[node.index].Add(mark);
    }
  }
  return mistakes;
}

}  // namespace

bool IsSolved(const Sudoku& sudoku, const Answer& answer) {
  return std::ranges::equal(sudoku.GetNodes(), answer, {}, &SudokuNode::num);
}

Hint FindHint(const Sudoku& sudoku, const Answer& answer) {
  if (IsSolved(sudoku, answer)) return hint::Solved{};
  hint::Mistakes mistakes = FindMistakes(sudoku, answer);
  if (!mistakes.wrongDigits.empty() || !mistakes.wrongMarks.empty()) return mistakes;

  Solver solver;
  if (solver.TryIntuitionSolve(sudoku)) return solver.lstSolution.back();
  // Reasoning from marks can go wrong when an empty cell lacks its answer, so this check must come
  // before Solve.
  const auto missing = CellsWhere(sudoku, [&](const SudokuNode& node) {
    return node.IsEmpty() && !node.Has(answer[node.index]);
  });
  if (!missing.empty()) return hint::MissingMarks{missing};
  if (solver.Solve(sudoku, false, false)) return solver.lstSolution.back();
  return hint::Stuck{CellsWhere(sudoku, std::mem_fn(&SudokuNode::IsEmpty))};
}

}  // namespace cabinet::sudoku
