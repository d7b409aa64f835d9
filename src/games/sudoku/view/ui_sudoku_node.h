#pragma once

#include "UI/Sudoku/UISudokuNodeBase.h"

namespace cabinet::sudoku {
class Sudoku;
}

namespace cabinet::UI::Sudoku {

class UISudokuNode : public UISudokuNodeBase {
 public:
  /// Shows a cell's digit, coloured as a given, a fitting or a clashing one, or else its marks.
  void ShowCell(const sudoku::Sudoku& board, int index);
  /// The pencil mark of a digit from 1 to 9.
  UICandidate& Mark(int digit) const;
};

}  // namespace cabinet::UI::Sudoku
