/*
 * Runs a technique's search and turns the pattern found into the board after the step. Solve
 * copies the board, lets Find fill the chain, and has HandleChain apply it to a second copy. The
 * remaining methods help Find to record marks.
 */
#include "games/sudoku/rules/solution.h"

#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {
namespace {

/// Calls `visit(index, digit)` for those of `digits` that the cells have as marks.
void ForEachMark(const Nodes& nodes, const Digits& digits, auto visit) {
  for (const SudokuNode* node : nodes) {
    for (int digit : digits) {
      // With digits {3, 7} and a cell marked {3, 5}, only 3 is visited.
      if (node->Has(digit)) visit(node->index, digit);
    }
  }
}

}  // namespace

bool ISolution::Solve(const Sudoku& sudoku) {
  _rawSudoku = sudoku.Clone();
  // Drops the pattern of an earlier call, which would otherwise mix with the new one.
  _chain = {};
  // On failure solvedSudoku keeps its earlier value, so it may be read only after success.
  if (!Find()) return false;
  HandleChain();
  return true;
}

void ISolution::HandleChain() {
  _solvedSudoku = _rawSudoku.Clone();
  if (canElicitNum()) _solvedSudoku.FillNum(_chain.elicitIndex, _chain.elicitNum);
  for (const auto& [index, digits] : _chain.dicExcludeCandidate) {
    for (int digit : digits) _solvedSudoku.GetNode(index).RemoveCandidate(digit);
  }
}

bool ISolution::Exclude(const Nodes& nodes, const Digits& digits) {
  bool any = false;
  ForEachMark(nodes, digits, [&](int index, int digit) {
    _chain.AddExcludeCandidate(index, digit);
    any = true;
  });
  return any;
}

bool ISolution::ExcludeInUnit(Unit unit, const Nodes& spared, const Digits& digits) {
  // A unit that loses nothing leaves the chain untouched.
  if (!Exclude(Except(_rawSudoku.GetNodes(unit), spared), digits)) return false;
  _chain.AddKeyUnit(unit);
  return true;
}

void ISolution::MarkElicit(const Nodes& nodes, const Digits& digits) {
  // HandleChain does not read these marks, so recording them never changes the board.
  ForEachMark(nodes, digits,
              [&](int index, int digit) { _chain.AddElicitCandidate(index, digit); });
}

void ISolution::MarkKey(const Nodes& nodes, const Digits& digits) {
  ForEachMark(nodes, digits, [&](int index, int digit) { _chain.AddKeyCandidate(index, digit); });
}

}  // namespace cabinet::sudoku
