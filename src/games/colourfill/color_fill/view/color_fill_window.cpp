/*
 * Draws the colour-fill board cell by cell from the shared model, and reacts to hints, guide
 * steps, the countdown and the end of the level. `DrawGrid` lays three things over each other in a
 * cell: the path's piece, a number, and a key, lock or arrow. A hint changes the play first, then
 * redraws the whole board, and only then tests for completion. The countdown also drives the idle
 * blink.
 */
#include "games/colourfill/color_fill/view/color_fill_window.h"

#include "UI/ColorFill/UIBottomAreaFrame.h"
#include "UI/ColorFill/UIColorFillFrame.h"
#include "UI/ColorFill/UIColorFillPlayFrame.h"
#include "UI/ColorFill/UIColorGridRender.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UITopAreaFrame.h"
#include "ads/ad_labor.h"
#include "games/colourfill/color_fill/rules/sprites.h"
#include "games/colourfill/rules/color_fill_define.h"
#include "platform/base/log.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet::colorfill {

using UI::ColorFill::UIColorGridRender;

ColorFillWindow::ColorFillWindow()
    : FillWindow({.cellSize = ColorFillDefine::ColorFillSize,
                  .maxScale = 0.8f,
                  .moveSound = "Sound/colorfill/move",
                  .clearSound = "Sound/colorfill/clear"}) {}

void ColorFillWindow::OnInit() {
  FillWindow::OnInit();
  _frmColorFill = Skin<UI::ColorFill::UIColorFillFrame>();
  StartPlay(Parts::Of(*_frmColorFill), _play);
}

UIColorGridRender* ColorFillWindow::GetColorGridRender(int index) const {
  return _parts.ListGrid->ChildAt<UIColorGridRender>(index);
}

// Made transparent and not removed, because cells are found by their child index and removal would
// shift those after it.
void ColorFillWindow::RenderBlockedGrid(int index) { GetColorGridRender(index)->SetAlpha(0); }

void ColorFillWindow::DrawGrid(const PointStruct& point) {
  UIColorGridRender& view = *GetColorGridRender(point.idx);
  view.ShowPiece(point, _colorFillModel.levelData.Size());
  SetGridCount(view, point);
  SetGridTip(view, point);
}

void ColorFillWindow::SetGridCount(UIColorGridRender& view, const PointStruct& point) {
  constexpr float LIMIT_ALPHA = 0.25f;
  const bool isHead = !point.IsEmpty() && IsEndPoint(point);
  const bool isLimit = _colorFillModel.levelData.IsLimitNumGrid(point.idx);
  // A number cell shows its number whatever covers it. A head shows its remaining length unless it
  // stands on an arrow, whose picture takes the cell. Where both hold, the number cell's own
  // number wins.
  view.lblCount->SetVisible(isLimit || (isHead && !_colorFillTool.IsArrowGrid(point.idx)));
  if (!view.lblCount->IsVisible()) return;

  const std::string count =
      std::to_string(isLimit ? _colorFillTool.GetGridLimitNum(point.idx)
                             : _colorFillTool.GetColorRemainLength(point.colorType));
  view.lblCount->SetText(count);
  view.lblCount->SetColor(GetTextColor(isLimit ? ColorType::NONE : point.colorType));
  view.lblCount->SetAlpha(isLimit ? LIMIT_ALPHA : 1);
  if (!isLimit) return;
  view.lblLimit->SetText(count);
  view.lblLimit->SetColor(point.IsEmpty() ? "muted" : "slate");
  view.ctrlLimit->SetPage(isHead ? "HEAD" : point.IsEmpty() ? "EMPTY" : "BODY");
}

void ColorFillWindow::SetGridTip(UIColorGridRender& view, const PointStruct& point) {
  const LevelData& level = _colorFillModel.levelData;
  const std::string state = point.IsEmpty() ? "1" : "2";
  // The first mark that fits is the one shown: key, then lock, then arrow. A key hides its icon
  // under a path's `END` piece. As an example, an `UP` arrow on an empty cell becomes "arrow1",
  // then gets turned.
  if (level.IsKeyGrid(point.idx)) {
    view.ShowState(point.shapeType == ShapeType::END ? "" : "icon_key" + state);
  } else if (level.IsLockGrid(point.idx)) {
    view.ShowState((_play.IsOpenLock() ? "jies-zt" : "icon_lock") + state);
  } else if (const auto arrow = _colorFillTool.ArrowAt(point.idx)) {
    view.ShowState(GetArrowUrlName(*arrow) + state);
    // Has to follow `ShowState`, which sets the rotation back to 0.
    view.SetArrowRotate(*arrow);
  }
}

bool ColorFillWindow::GiveHint() {
  _play.Hint();
  DrawAllGridColor();
  if (_colorFillTool.IsCompleteLevel()) OnLevelCompletedHandle();
  CheckGuide();
  return true;
}

void ColorFillWindow::CheckGuide() {
  const ColorFillGuideStruct* before = _play.GuideStep();
  if (!_play.AdvanceGuide()) return StopCurrGuide();
  // Steps are compared by address. While the step stays the same its endless animation runs on,
  // and is not started again from the beginning.
  if (_play.GuideStep() == before) return;

  StopCurrGuide();
  const std::string& animation = _play.GuideStep()->guideTranslation;
  _guideAnimation = _frmColorFill->frmPlay->FindTransition(animation);
  // The pointer is null from here until a later step finds its animation, which is why
  // `StopCurrGuide` tests it.
  if (!_guideAnimation) return Log::Error("@ColorFillWindow no guide animation {}", animation);
  _guideAnimation->Play(tk::Transition::FOREVER);
}

void ColorFillWindow::StopCurrGuide() {
  if (_guideAnimation) _guideAnimation->Stop();
}

void ColorFillWindow::OnLevelCompletedHandle() {
  // `AcceptsMoves` reads this flag, so no move is accepted while the completion handling and the
  // final blink go on.
  _colorFillModel.isCanTouch = false;
  FillWindow::OnLevelCompletedHandle();
  AllColorBlink();
}

void ColorFillWindow::UpdateCountdown() {
  FillWindow::UpdateCountdown();
  SelectBlinkPoint();
}

void ColorFillWindow::onHomeClick() {
  WindowManager::Close(WindowId::COLORFILL_MAIN);
  LobbyUtils::GoToLobby();
  AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT);
}

}  // namespace cabinet::colorfill
