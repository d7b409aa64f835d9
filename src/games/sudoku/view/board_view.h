#pragma once

#include <string_view>

#include "platform/base/vector.h"
#include "platform/engine/routine.h"
#include "platform/toolkit/list.h"

namespace cabinet::UI::Sudoku {
class UIAniNumTips;
class UISudokuNode;
}  // namespace cabinet::UI::Sudoku

namespace cabinet::sudoku {

namespace SudokuDefine {
/// The side of a cell. Cells lie one unit apart.
inline constexpr int NODE_EDGE = 64;
}  // namespace SudokuDefine

/// The 81 cells of a window's list, which its item renderer draws.
class BoardView : public Tracked {
 public:
  /// `guarded` takes no touches while the cells are being made.
  BoardView(tk::List& list, tk::Widget& guarded) : _list(list), _guarded(guarded) {}

  /// Renders every cell. The first call makes them instead, one row a frame, so that no frame has
  /// to build them all; calls do nothing until that is over.
  void Refresh();
  /// Null while the cell is not yet made.
  UI::Sudoku::UISudokuNode* Cell(int index) const;
  /// Of the cell's corner, in the list's parent.
  Vec2 CellPosition(int index) const;
  /// Puts a marker, "red" or "blue", on the cell. It belongs to the list's parent.
  UI::Sudoku::UIAniNumTips* AddMarker(int index, std::string_view color) const;

 private:
  engine::Routine Fill();

  tk::List& _list;
  tk::Widget& _guarded;
  bool _hasRnderInCoroutine = false;
  bool _isRnderInCoroutine = false;
};

}  // namespace cabinet::sudoku
