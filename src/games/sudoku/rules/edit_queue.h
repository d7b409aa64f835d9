#pragma once

#include <vector>

#include "games/sudoku/rules/sudoku.h"

namespace cabinet::sudoku {

/// The board after each change, for stepping back and forth.
class EditQueue {
 public:
  /// Drops the entries after the current one, and makes the board the current entry.
  void Push(const Sudoku& sudoku) {
    lstEditQueue.resize(++curStep);
    lstEditQueue.push_back(sudoku.Clone());
  }
  /// Each moves by one entry, when there is one to move to.
  bool Undo() { return MoveTo(curStep - 1); }
  bool Redo() { return MoveTo(curStep + 1); }
  /// There is one from the first `Push` on.
  const Sudoku& Current() const { return lstEditQueue.at(curStep); }

 private:
  bool MoveTo(int step) {
    if (step < 0 || step >= std::ssize(lstEditQueue)) return false;
    curStep = step;
    return true;
  }

  std::vector<Sudoku> lstEditQueue;
  int curStep = -1;
};

}  // namespace cabinet::sudoku
