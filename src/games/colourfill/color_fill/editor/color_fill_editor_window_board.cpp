/*
 * Shows the draft as a grid of cells and turns touches on them into edits. InitList sizes the list
 * and has RenderColorGrid set up each cell, whose index in the list is also its index in the
 * draft. A touch goes to the draft, which says whether a stroke begins; while one lasts, rolling
 * over further cells paints them. Every edit is followed by a redraw of the whole board.
 */
#include "UI/ColorFill/UIColorFillEditor.h"
#include "UI/ColorFill/UIColorGridRender.h"
#include "UI/Common/UICard.h"
#include "games/colourfill/color_fill/editor/color_fill_editor_window.h"
#include "games/colourfill/color_fill/rules/sprites.h"
#include "games/colourfill/rules/color_fill_define.h"

namespace cabinet::colorfill {
namespace {

using UI::ColorFill::UIColorGridRender;

constexpr float BOARD_WIDTH = 560, MAX_SCALE = 0.8f;

}  // namespace

void ColorFillEditorWindow::InitView() {
  _frmColorFill->lblPrompt->SetVisible(false);
  InitList();
}

void ColorFillEditorWindow::InitList() {
  const Vec2 size = Vec2(_draft.Level().Size()) * ColorFillDefine::ColorFillSize;
  const Rect card = _frmColorFill->card->Box();
  tk::List& list = *_frmColorFill->ListGrid;
  list.SetColumnCount(_draft.Level().maxCol);
  list.SetSize(size);
  list.SetCenter(card.Center());
  // The smallest ratio wins, so the board fits both the width and the card's height. At 1000 by
  // 800 with a card 600 high, the choices are 0.56, 0.75 and 0.8, and the scale is 0.56.
  list.SetScale(std::min({BOARD_WIDTH / size.x, card.size.y / size.y, MAX_SCALE}));
  list.SetItemRenderer<UIColorGridRender>({this, &ColorFillEditorWindow::RenderColorGrid});
  list.SetItemCount(static_cast<int>(_draft.Points().size()));
}

void ColorFillEditorWindow::RenderColorGrid(int index, UIColorGridRender* obj) {
  obj->onTouchBegin.Add({this, &ColorFillEditorWindow::OnGridTouchBegin});
  obj->onTouchEnd.Add({this, &ColorFillEditorWindow::OnGridTouchEnd});
  obj->onRollOver.Add({this, &ColorFillEditorWindow::OnGridOver});
  SetGridColor(*obj, _draft.Points()[index]);
}

void ColorFillEditorWindow::SetGridColor(UIColorGridRender& view, const PointStruct& point) {
  const LevelData& level = _draft.Level();
  view.ShowPiece(point, level.Size(), _draft.IsBlocked(point.idx));
  // One icon fits in a cell: an arrow goes before a key, and a key before a lock. The empty name
  // stands for no mark.
  if (const auto arrow = level.ArrowAt(point.idx)) {
    view.ShowState(GetArrowUrlName(*arrow));
    view.SetArrowRotate(*arrow);
  } else {
    view.ShowState(level.IsKeyGrid(point.idx)    ? "icon_key2"
                   : level.IsLockGrid(point.idx) ? "editorLock"
                                                 : "");
  }
  view.lblCount->SetText("限数");
  view.lblCount->SetColor("darkInk");
  view.lblCount->SetVisible(level.IsLimitNumGrid(point.idx));
  view.ctrlLimit->SetPage(view.lblCount->IsVisible() ? "BODY" : "NONE");
}

void ColorFillEditorWindow::DrawAllGridColor() {
  for (const PointStruct& point : _draft.Points()) {
    SetGridColor(*_frmColorFill->ListGrid->ChildAt<UIColorGridRender>(point.idx), point);
  }
}

void ColorFillEditorWindow::OnGridTouchBegin(const tk::TouchEvent& touch) {
  const int index = _frmColorFill->ListGrid->IndexOf(touch.sender);
  _isDrawing = _draft.Touch(index, _brushState, _selectColorType);
  // One edit can change other cells too, as cutting a path clears the cells after the cut and
  // alters shapes, so redrawing the touched cell alone would leave old pictures behind.
  DrawAllGridColor();
}

void ColorFillEditorWindow::OnGridOver(const tk::TouchEvent& touch) {
  if (!_isDrawing) return;
  _draft.Paint(_frmColorFill->ListGrid->IndexOf(touch.sender), _selectColorType);
  DrawAllGridColor();
}

}  // namespace cabinet::colorfill
