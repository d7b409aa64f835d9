/*
 * Solves a sudoku level through its window by tapping each blank cell and then its digit. The wait
 * for the cell list comes first, because the window is looked up and dereferenced straight after
 * it.
 */
#include "games/sudoku/player.h"

#include "UI/Sudoku/UISudokuPlayFrame.h"
#include "UI/Sudoku/UISudokuWindow.h"
#include "driver/driver.h"

namespace cabinet::sudoku {

void TapAnswer(const SudokuLevel& level, Driver& driver) {
  driver.WaitFor("lstNode");
  const auto& panel = *driver.FindOfType<UI::Sudoku::UISudokuWindow>();
  const tk::List& cells = *panel.frmPlay->lstNode;
  std::vector<int> blanks;
  for (const SudokuNode& node : level.board.GetNodes()) {
    if (node.IsEmpty()) blanks.push_back(node.index);
  }

  while (!blanks.empty()) {
    driver.WaitUntil([&] { return panel.IsTouchable() && panel.frmPlay->IsTouchable(); },
                     "the board to take touches");
    // Searched afresh for every digit, since a tutorial may enable other cells as it moves on.
    const auto next =
        std::ranges::find_if(blanks, [&](int cell) { return cells.ChildAt(cell)->IsEnabled(); });
    Require(next != blanks.end(), "the tutorial locks every blank");
    driver.Tap(*cells.ChildAt(*next));
    // The button for digit 1 is child 0.
    driver.Tap(*panel.lstInputNum->ChildAt(level.answer[*next] - 1));
    blanks.erase(next);
  }
}

}  // namespace cabinet::sudoku
