#pragma once

#include <array>

namespace cabinet::sudoku {

inline constexpr int CELL_COUNT = 81;

enum class UnitKind { BLOCK, ROW, COL };

/// In the order in which the solver scans them.
inline constexpr std::array UNIT_KINDS{UnitKind::BLOCK, UnitKind::ROW, UnitKind::COL};

/// Columns for rows, and rows for columns.
constexpr UnitKind Across(UnitKind line) {
  return line == UnitKind::ROW ? UnitKind::COL : UnitKind::ROW;
}

/// A block, row or column, numbered 1 to 9. Blocks are numbered row by row.
struct Unit {
  UnitKind kind;
  int number;

  /// The index of the unit's cell at `position`, 0 to 8. Indices rise with positions.
  constexpr int Cell(int position) const {
    const int n = number - 1;
    if (kind == UnitKind::ROW) return 9 * n + position;
    if (kind == UnitKind::COL) return 9 * position + n;
    return 9 * (n / 3 * 3 + position / 3) + n % 3 * 3 + position % 3;
  }
  bool operator==(const Unit&) const = default;
};

/// Blocks 1 to 9, then the rows, then the columns.
inline constexpr auto ALL_UNITS = [] {
  std::array<Unit, 27> units{};
  for (int i = 0; i < 27; ++i) units[i] = {UNIT_KINDS[i / 9], i % 9 + 1};
  return units;
}();

}  // namespace cabinet::sudoku
