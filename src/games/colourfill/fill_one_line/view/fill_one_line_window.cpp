/*
 * Draws the snakes of fill-in-one-line as a body and a shadow, and plays its hints and guide hand
 * over time. A hint blocks touch, lets the play rebuild the board, and then adds cells from a
 * timer until `_hintCellsToCome` has run down. The last cell gives touch back, and then completion
 * and the guide are checked. The guide hand follows the answer's black path, on guide levels only.
 */
#include "games/colourfill/fill_one_line/view/fill_one_line_window.h"

#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Common/UITopAreaFrame.h"
#include "UI/FillOneLine/UIBottomAreaFrame.h"
#include "UI/FillOneLine/UIFillOneLineBgGrid.h"
#include "UI/FillOneLine/UIFillOneLineFrame.h"
#include "UI/FillOneLine/UIFillOneLineGrid.h"
#include "UI/FillOneLine/UIFillOneLinePlayFrame.h"
#include "UI/FillOneLine/UIFillOneLineShapeGrid.h"
#include "UI/FillOneLine/UIFillOneLineShapeOntologyGrid.h"
#include "UI/FillOneLine/UIFillOneLineShapeShadowGrid.h"
#include "core/time_manager.h"
#include "games/colourfill/fill_one_line/rules/fill_one_line_define.h"
#include "progress/game_slt_info.h"

namespace cabinet::colorfill {
namespace {

using UI::Common::UICommonGuideFrame;
using UI::FillOneLine::UIFillOneLineGrid;

constexpr float HINT_SECONDS_PER_CELL = 0.01f;

constexpr Vec2 GUIDE_OFFSET{-20, -25};
constexpr float GUIDE_HOLD = 0.5f, GUIDE_SECONDS_PER_CELL = 0.15f;

/// For the snake's body and for its shadow.
void DrawLayer(auto& layer, const PointStruct& point, int level) {
  // The colour follows the level's number and wraps round: level 1 takes page 0, and if there were
  // 6 pages, level 7 would take page 0 again.
  layer.ctrlColor->SetIndex((level - 1) % layer.ctrlColor->PageCount());
  layer.ctrlShapeType->SetIndex(static_cast<int>(point.shapeType));
  // For an empty cell this is an optional that holds 0, which still passes the test, so the layer
  // is turned back upright. A piece without a rotation leaves the layer as it was.
  if (const auto rotation = point.IsEmpty() ? 0 : PieceRotation(point))
    layer.SetRotation(*rotation);
}

}  // namespace

FillOneLineWindow::FillOneLineWindow()
    : FillWindow({.cellSize = FillOneLineDefine::ColorFillSize,
                  .maxScale = 1,
                  .moveSound = "Sound/FillOneLine/move",
                  .clearSound = "Sound/FillOneLine/clear"}) {}

void FillOneLineWindow::OnInit() {
  FillWindow::OnInit();
  _frmFillOneLine = Skin<UI::FillOneLine::UIFillOneLineFrame>();
  StartPlay(Parts::Of(*_frmFillOneLine), _play);
}

UIFillOneLineGrid* FillOneLineWindow::GetColorGridRender(int index) const {
  return _parts.ListGrid->ChildAt<UIFillOneLineGrid>(index);
}

void FillOneLineWindow::RenderBlockedGrid(int index) {
  UIFillOneLineGrid& view = *GetColorGridRender(index);
  view.frmBg->ctrlCanFill->SetPage("BLOCKED");
  view.frmShape->SetVisible(false);
  RandomFadeIn(index, false);
}

void FillOneLineWindow::DrawGrid(const PointStruct& point) {
  auto& shape = *GetColorGridRender(point.idx)->frmShape;
  shape.SetVisible(!point.IsEmpty());
  DrawLayer(*shape.frmOntology, point, _play.Model().levelData.level);
  DrawLayer(*shape.frmShadow, point, _play.Model().levelData.level);
}

void FillOneLineWindow::TweenClearColorPoint(PointStruct& _pointStruct) {
  // Touching the end of a path selects it for drawing on; other cells go to the base class to be
  // cleared.
  if (IsEndPoint(_pointStruct)) return _play.Select(&_pointStruct);
  FillWindow::TweenClearColorPoint(_pointStruct);
}

bool FillOneLineWindow::GiveHint() {
  // A second hint would overwrite the countdown while the first one's timer is still adding cells.
  if (IsHinting()) return false;
  SetTipGrid();
  return true;
}

void FillOneLineWindow::SetTipGrid() {
  // Must come first: it wipes and redraws the paths that `DrawAllGridColor` shows, and gives the
  // number of timer calls to ask for.
  _hintCellsToCome = _play.BeginHint();
  _frmFillOneLine->SetTouchable(false);
  DrawAllGridColor();
  TimeManager::Add(HINT_SECONDS_PER_CELL, {this, &FillOneLineWindow::AddHintCell}, _hintCellsToCome,
                   this);
}

void FillOneLineWindow::AddHintCell() {
  // The timer can still fire once the window is gone, when there are no cells left to draw.
  if (IsDisposed()) return;
  _play.AddHintCell();
  DrawAllGridColor();
  // At zero `IsHinting` is already false, so the completion handler and the guide check below see
  // the hint as over.
  if (--_hintCellsToCome > 0) return;
  AllowTouch();
  if (_play.Tool().IsCompleteLevel()) OnLevelCompletedHandle();
  CheckGuide();
}

void FillOneLineWindow::CheckGuide() {
  const PointPath* answer = _play.Model().lstColorPointTip.Find(ColorType::BLACK);
  if (!answer || !IsGuideLevel(GameSltInfo::inst().name, _play.Model().levelData)) return;
  auto* frmPlay = _frmFillOneLine->frmPlay;
  // Made at the first need and kept, so later calls restart the same hand.
  if (!frmGuide) frmGuide = frmPlay->AddChild(UICommonGuideFrame::CreateInstance());

  std::vector<Vec2> places;
  for (const PointStruct* point : *answer) places.push_back(dicColorPos[point->idx] + GUIDE_OFFSET);
  // Taken before `places` is moved away. The time counts steps and not cells: 5 cells are 4 steps,
  // or 0.6 seconds.
  const float seconds = static_cast<float>(places.size() - 1) * GUIDE_SECONDS_PER_CELL;
  frmGuide->Demonstrate({.path = UICommonGuideFrame::Through(std::move(places)),
                         .move = seconds,
                         .lifts = true,
                         .hold = GUIDE_HOLD});
}

}  // namespace cabinet::colorfill
