/*
 * Fills a list with the board's cells over several frames, redraws them afterwards, and places
 * markers over them.
 */
#include "games/sudoku/view/board_view.h"

#include "UI/Sudoku/UIAniNumTips.h"
#include "UI/Sudoku/UISudokuNode.h"
#include "games/sudoku/rules/sudoku_tool.h"

namespace cabinet::sudoku {

using namespace UI::Sudoku;

void BoardView::Refresh() {
  if (_hasRnderInCoroutine) {
    // A call during the filling fails both tests, so no second routine is started.
    _list.SetItemCount(CELL_COUNT);
  } else if (!std::exchange(_isRnderInCoroutine, true)) {
    engine::StartRoutine(&_list, Fill());
  }
}

engine::Routine BoardView::Fill() {
  _guarded.SetTouchable(false);
  for (int rows = 1; rows <= Sudoku::PLACE; ++rows) {
    co_await engine::NextFrame();
    // The second pass brings the count to 18, so `Cell` has the first two rows by then.
    _list.SetItemCount(rows * Sudoku::PLACE);
  }
  _hasRnderInCoroutine = true;
  _isRnderInCoroutine = false;
  _guarded.SetTouchable(true);
}

UISudokuNode* BoardView::Cell(int index) const { return _list.ChildAt<UISudokuNode>(index); }

Vec2 BoardView::CellPosition(int index) const {
  const Vec2 place(SudokuTool::GetNodeCol(index) - 1, SudokuTool::GetNodeRow(index) - 1);
  // Each step is 65 units: a cell in row 2, column 3 lies at (130, 65) from the list's corner.
  return _list.Position() + place * (SudokuDefine::NODE_EDGE + 1.f);
}

UIAniNumTips* BoardView::AddMarker(int index, std::string_view color) const {
  UIAniNumTips* marker = _list.Parent()->AddChild(UIAniNumTips::CreateInstance());
  marker->ctrlColor->SetPage(color);
  marker->SetPosition(CellPosition(index));
  return marker;
}

}  // namespace cabinet::sudoku
