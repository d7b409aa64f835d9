/*
 * Draws one Sudoku cell from the model, as a digit or as pencil marks.
 */
#include "games/sudoku/view/ui_sudoku_node.h"

#include "UI/Sudoku/UICandidate.h"
#include "games/sudoku/rules/sudoku.h"

namespace cabinet::UI::Sudoku {

void UISudokuNode::ShowCell(const sudoku::Sudoku& board, int index) {
  const sudoku::SudokuNode& node = board.GetNode(index);
  txtNum->SetVisible(!node.IsEmpty());
  if (!node.IsEmpty()) txtNum->SetText(std::to_string(node.num));
  // An empty cell counts as fitting, so `CanFill` is asked only about real digits.
  const bool fits = node.IsEmpty() || board.CanFill(index, node.num);
  ctrlNum->SetPage(node.isRaw ? "raw" : fits ? "right" : "error");
  for (int digit : sudoku::DIGITS) Mark(digit).SetVisible(node.Has(digit));
}

UICandidate& UISudokuNode::Mark(int digit) const {
  const std::array marks{lblCdd1, lblCdd2, lblCdd3, lblCdd4, lblCdd5,
                         lblCdd6, lblCdd7, lblCdd8, lblCdd9};
  // Digit 1 is at index 0; `at` throws for a digit outside 1 to 9.
  return *marks.at(digit - 1);
}

}  // namespace cabinet::UI::Sudoku
