#pragma once

#include "ui/window_extend.h"

namespace cabinet::sudoku {

/// The pause. However it is closed, it sends `SUDOKU_CONTINUE`.
class SudokuStopWindow final : public WindowExtend {
 public:
  SudokuStopWindow() { fitType = FitScreen::FullScreen; }

 private:
  void OnInit() override;
  void OnDispose() override;
};

}  // namespace cabinet::sudoku
