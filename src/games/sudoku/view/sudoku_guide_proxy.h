#pragma once

#include <vector>

#include "games/sudoku/rules/sudoku.h"
#include "platform/base/delegate.h"

namespace cabinet::UI::Sudoku {
class UISudokuPlayFrame;
class UISudokuWindow;
}  // namespace cabinet::UI::Sudoku

namespace cabinet::sudoku {

/// The tutorial of the first two stages. It opens the board a few units at a time, with a text for
/// each step. The step is the page of the board frame's `ctrlTip`: 0 for none, 1 to 4 on the first
/// stage, 5 and 6 on the second.
class SudokuGuideProxy : public Tracked {
 public:
  /// `refresh` redraws the play window.
  SudokuGuideProxy(UI::Sudoku::UISudokuWindow& panel, int stage, Action refresh);

  /// Back to no step, with every cell locked.
  void Reset();
  /// Moves on to the step that the board has reached.
  void Guide(const Sudoku& sudoku);
  bool IsEnabled(const SudokuNode& node) const;

 private:
  void GuideLevel1(const Sudoku& sudoku);
  void GuideLevel2(const Sudoku& sudoku);
  int Step() const;
  void SetStep(int step);
  void ClearTouchArea() { _lstEnableUnit.clear(); }

  UI::Sudoku::UISudokuWindow& _uiPanel;
  UI::Sudoku::UISudokuPlayFrame& _frmPlay;
  int _stage;
  Action _refresh;
  std::vector<Unit> _lstEnableUnit;
};

}  // namespace cabinet::sudoku
