#pragma once

#include "games/sudoku/rules/sudoku_level.h"

namespace cabinet {
class Driver;
}

namespace cabinet::sudoku {

/// Fills the blanks of the open level by touch, in an order that its tutorial allows.
void TapAnswer(const SudokuLevel& level, Driver& driver);

}  // namespace cabinet::sudoku
