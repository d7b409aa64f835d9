#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/sudoku/rules/sudoku.h"

namespace cabinet::sudoku {

/// The right digit of each of the 81 cells.
using Answer = std::vector<int>;

struct SudokuLevel {
  Sudoku board;
  Answer answer;
};

/// Reads "code#answer": the board's code, and the 81 digits that solve it. What follows those is
/// not read. Gives nothing, after logging why, when the answer is no solution of the board.
std::optional<SudokuLevel> ParseSudokuLevel(std::string_view text);

}  // namespace cabinet::sudoku
