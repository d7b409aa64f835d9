#pragma once

#include "games/sudoku/rules/sudoku.h"

/// Cells are indexed 0 to 80, row by row. Rows, columns and blocks are numbered 1 to 9.
namespace cabinet::sudoku::SudokuTool {

constexpr int GetNodeRow(int index) { return index / 9 + 1; }
constexpr int GetNodeCol(int index) { return index % 9 + 1; }
constexpr int GetNodeIndex(int row, int col) { return 9 * row + col - 10; }
constexpr int GetNodeBlock(int index) { return index / 27 * 3 + index % 9 / 3 + 1; }
constexpr int GetNodeBlock(int row, int col) { return GetNodeBlock(GetNodeIndex(row, col)); }

/// Whether every cell holds a digit, and no digit occurs twice.
bool IsFullHouse(const Nodes& lstNodes);
bool IsRowFullHouse(const Sudoku& sudoku, int row);
bool IsColFullHouse(const Sudoku& sudoku, int col);
bool IsBlockFullHouse(const Sudoku& sudoku, int block);

}  // namespace cabinet::sudoku::SudokuTool
