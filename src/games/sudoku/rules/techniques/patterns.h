#pragma once

#include <array>
#include <vector>

#include "games/sudoku/rules/sudoku.h"

// What the techniques share. Every list keeps the order of the one that it was made from.

namespace cabinet::sudoku {

/// The only two cells of a unit that have some mark, so that one of them must take that digit.
using ConjugatePair = std::array<const SudokuNode*, 2>;

/// The cells that have the mark.
Nodes Holding(Nodes nodes, int candidate);

Nodes Except(Nodes nodes, const Nodes& leftOut);

/// The board's empty cells that have just so many marks.
Nodes WithMarkCount(const Sudoku& sudoku, int count);

/// The block, row and column, in that order, as far as they hold all of the cells.
std::vector<Unit> CommonUnits(const Nodes& nodes);

/// The digit's pairs in the units of that kind, by rising unit.
std::vector<ConjugatePair> ConjugatePairs(const Sudoku& sudoku, UnitKind kind, int candidate);

/// Those of the pairs whose cells lie in two blocks.
std::vector<ConjugatePair> SpanningBlocks(std::vector<ConjugatePair> pairs);

/// The cells outside `pattern` that see both cells: from `p`'s block, then its row, then its
/// column.
Nodes PeerIntersection(const Sudoku& sudoku, const SudokuNode& p, const SudokuNode& q,
                       const Nodes& pattern);

/// Tries the digits in rising order until `test` holds.
bool AnyDigit(auto test) { return std::ranges::any_of(DIGITS, test); }

/// Tries every two items, the earlier one first, until `test` holds.
bool AnyTwo(const auto& items, auto test) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      if (test(items[i], items[j])) return true;
    }
  }
  return false;
}

/// Tries each of `outer` with each of `inner` until `test` holds.
bool AnyOfEach(const auto& outer, const auto& inner, auto test) {
  for (const auto& first : outer) {
    for (const auto& second : inner) {
      if (test(first, second)) return true;
    }
  }
  return false;
}

/// The lines that a technique with a row form and a column form starts from, in turn.
inline constexpr std::array LINE_KINDS{UnitKind::ROW, UnitKind::COL};

}  // namespace cabinet::sudoku
