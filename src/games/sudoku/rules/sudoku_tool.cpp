/*
 * Tests whether a group of cells is completely and correctly filled, for a given list or for a
 * numbered row, column or block.
 */
#include "games/sudoku/rules/sudoku_tool.h"

namespace cabinet::sudoku::SudokuTool {

bool IsFullHouse(const Nodes& lstNodes) {
  Digits seen;
  for (const SudokuNode* node : lstNodes) seen.Add(node->num);
  // Repeats are stored once, so nine cells with two 5s give at most eight digits and fail.
  return seen.size() == std::ssize(lstNodes);
}

bool IsRowFullHouse(const Sudoku& sudoku, int row) { return IsFullHouse(sudoku.GetRowNodes(row)); }

bool IsColFullHouse(const Sudoku& sudoku, int col) { return IsFullHouse(sudoku.GetColNodes(col)); }

bool IsBlockFullHouse(const Sudoku& sudoku, int block) {
  return IsFullHouse(sudoku.GetBlockNodes(block));
}

}  // namespace cabinet::sudoku::SudokuTool
