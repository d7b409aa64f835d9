/*
 * Declares the window that joins the fill-in-one-line play to its views. The play owns the rules
 * and the board, while the window keeps the views and the countdown of a running hint. `OnInit`
 * has to run before anything draws, since it sets the skin.
 */
#pragma once

#include "games/colourfill/fill_one_line/rules/fill_one_line_play.h"
#include "games/colourfill/view/fill_window.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}
namespace cabinet::UI::FillOneLine {
class UIFillOneLineFrame;
class UIFillOneLineGrid;
}  // namespace cabinet::UI::FillOneLine

namespace cabinet::colorfill {

/// Plays the level that `FillOneLineModel` holds.
class FillOneLineWindow final : public FillWindow {
 public:
  FillOneLineWindow();

  /// Null for a cell that the board does not have.
  UI::FillOneLine::UIFillOneLineGrid* GetColorGridRender(int index) const;

 private:
  void OnInit() override;
  void DrawGrid(const PointStruct& point) override;
  void RenderBlockedGrid(int index) override;
  bool AcceptsMoves() const override { return IsBoardTouchable(); }
  void TweenClearColorPoint(PointStruct& _pointStruct) override;
  bool GiveHint() override;
  bool IsHinting() const override { return _hintCellsToCome > 0; }
  void CheckGuide() override;

  void SetTipGrid();
  void AddHintCell();

  FillOneLinePlay _play{FillOneLineTool::inst()};
  UI::FillOneLine::UIFillOneLineFrame* _frmFillOneLine = nullptr;
  // Null until `CheckGuide` first needs it.
  UI::Common::UICommonGuideFrame* frmGuide = nullptr;
  // Calls of `AddHintCell` still due; above zero, `GiveHint` refuses another hint.
  int _hintCellsToCome = 0;
};

}  // namespace cabinet::colorfill
