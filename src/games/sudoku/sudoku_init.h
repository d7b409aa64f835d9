#pragma once

#include "platform/base/handle.h"

namespace cabinet::sudoku {

/// The game's entry object.
class SudokuInit : public Tracked {
 public:
  /// Loads the package and the sounds of a touch, and opens the play window.
  void Start();

 private:
  static constexpr int TOTAL_COUT = 1;

  void OnLoadUIComplete();
  void ShowMainWindow();

  int loadCount = 0;
};

}  // namespace cabinet::sudoku
