#pragma once

#include <optional>

#include "games/sudoku/rules/hint.h"
#include "games/sudoku/view/board_view.h"
#include "ui/window_extend.h"

namespace cabinet::UI::Sudoku {
class UISudokuTipWindow;
}

namespace cabinet::sudoku {

/// Explains a step that the play window has already taken: first the board before it, with the
/// reasoning picked out, then the board after it. On closing it sends `SUDOKU_TIP_CLOSE` with the
/// cell that the step filled, or −1.
class SudokuTipWindow final : public WindowExtend {
 public:
  explicit SudokuTipWindow(hint::Step solution) : _solution(std::move(solution)) { modal = true; }

  /// A step to open the window with outside a game.
  static hint::Step SampleStep();

 private:
  void OnInit() override;
  void OnDispose() override;

  void OnExecuteClick();
  void ShowView(bool executed);
  void RenderNode(int index, UI::Sudoku::UISudokuNode* item) const;
  /// For a naked single: a marker that visits the other eight digits in turn.
  void StartCycle();
  void OnCycleTick();
  /// For a hidden single: a line from each placed digit to the cells that it rules out.
  void DrawExclusionLines();

  hint::Step _solution;
  bool _executed = false;
  UI::Sudoku::UISudokuTipWindow* _uiPanel = nullptr;
  std::optional<BoardView> _board;
  /// For each digit, the first cell that holds it and sees the cell to be filled.
  OrderedMap<int, int> _dicTipNodes;
  int _cycleDigit = 0;
  UI::Sudoku::UIAniNumTips* _numTips = nullptr;
};

}  // namespace cabinet::sudoku
