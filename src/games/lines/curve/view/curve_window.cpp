/*
 * Builds the screen around the play view and joins its buttons, touches and guides to the
 * controller. InitView creates the frame, play view and stuck guide that InitControl and the
 * handlers rely on, so it runs first. Button presses go through the controller, while touches are
 * converted to world units and go straight to the play view. The model's events then drive the
 * stuck hint and, on a guide level, the finger guide.
 */
#include "games/lines/curve/view/curve_window.h"

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBackground.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Common/UIStuckHint.h"
#include "UI/OneLineCurve/UIBottomAreaFrame.h"
#include "UI/OneLineCurve/UIOneLineCurveFrame.h"
#include "ads/ad_labor.h"
#include "games/lines/board_units.h"
#include "games/lines/curve/rules/curve_define.h"
#include "games/lines/curve/view/curve_play_view.h"
#include "platform/host/screen.h"
#include "platform/toolkit/object_view.h"
#include "progress/game_slt_info.h"
#include "progress/prefs_def.h"

namespace cabinet::curve {

using Touch = const tk::TouchEvent&;

// Subtracted from the guide's position, so that the spot (25, 20) within the guide lies on the
// curve.
constexpr Vec2 FINGERTIP{25, 20};

void OneLineCurveWindow::OnInit() {
  GameWindow::OnInit();
  // Nothing below is built without a level. The handlers are not registered either, so their
  // pointers may stay null.
  if (_modelOneLineCurve.lstCurveModel.empty()) return;
  InitView();
  _controllerOneLineCurve.GameStartHandle();
  InitControl();
  if (_modelOneLineCurve.isGuideLevel) InitFingerGuide();
  host::Screen::inst().antiAliasing = 2;
}

void OneLineCurveWindow::OnDispose() {
  host::Screen::inst().antiAliasing = 0;
  _modelOneLineCurve.RemoveListeners(this);
  GameWindow::OnDispose();
}

void OneLineCurveWindow::InitView() {
  _frmOneLineCurve = Skin<UI::OneLineCurve::UIOneLineCurveFrame>();
  auto& frame = *_frmOneLineCurve;
  auto* root = New<engine::SceneObject>("OneLineCurvePlayView");
  // The play view works in world units and this scale brings it to board size; ToWorld takes
  // touches the other way.
  root->SetScale(Vec3(lines::UNIT));
  frame.grpPlayHolder->AddChild(New<tk::ObjectView>(root));
  // The frame is passed as the parent, so the play view's animations and a win make the whole
  // frame untouchable. OnTip reads the same state.
  _viewPlay = root->AddComponent<OneLineCurvePlayView>(_controllerOneLineCurve, frame);

  frame.txtGuideTip->SetText(OneLineCurveDefine::GetGuideTip(GameSltInfo::inst().Key()));
  _stuckGuide.emplace(PrefsDef::SHOW_ONE_LINE_CURVE_ERROR_GUIDE, *frame.frmGuide2,
                      *frame.tResetGuide, *frame.tTipGuide);
}

void OneLineCurveWindow::InitControl() {
  UI::OneLineCurve::UIBottomAreaFrame& bottom = *_frmOneLineCurve->frmBottom;
  bottom.btnHome->onClick.Add({this, &OneLineCurveWindow::OnHomeClick});
  bottom.btnUndo->onClick.Add({this, &OneLineCurveWindow::OnUndoClick});
  bottom.btnReset->onClick.Add({this, &OneLineCurveWindow::OnResetClick});
  // A click only hides the hint and counts; the tip itself comes through calleeInvokeTip.
  bottom.comAdTips->onClick.Add({this, &OneLineCurveWindow::AddErrorGuideCount});
  bottom.comAdTips->calleeInvokeTip = {this, &OneLineCurveWindow::OnTip};

  tk::Widget& surface = *_frmOneLineCurve->imgBg;
  surface.onTouchBegin.Add(
      {_viewPlay, [this](Touch t) { _viewPlay->OnPlayViewTouchBegin(ToWorld(t)); }});
  surface.onTouchMove.Add(
      {_viewPlay, [this](Touch t) { _viewPlay->OnPlayViewTouchMove(ToWorld(t)); }});
  surface.onTouchEnd.Add({_viewPlay, &OneLineCurvePlayView::OnPlayViewTouchEnd});
  _modelOneLineCurve.AddListener(OneLineCurveEvent::CURR_START_POINT_CHANGE,
                                 {this, &OneLineCurveWindow::CheckErrorGuide});
}

Vec2 OneLineCurveWindow::ToWorld(Touch touch) const {
  // Goes from screen to holder coordinates and then from board to world units.
  return lines::FromBoard(_frmOneLineCurve->grpPlayHolder->GlobalToLocal(touch.position));
}

void OneLineCurveWindow::OnUndoClick() {
  if (_modelOneLineCurve.CanUndo()) _controllerOneLineCurve.GameUndoHandle();
  // Hidden even when there was nothing to undo.
  _stuckGuide->Hide();
}

void OneLineCurveWindow::OnResetClick() {
  _controllerOneLineCurve.GameResetHandle();
  // Comes after the reset, so the hint ends up hidden whatever the reset's events did.
  AddErrorGuideCount();
  AdLabor::ShowResetInsert();
}

bool OneLineCurveWindow::OnTip() {
  // A gift tip comes without a touch, and so can come during an animation.
  if (!_modelOneLineCurve.CanTip() || !_frmOneLineCurve->IsTouchable()) return false;
  _controllerOneLineCurve.GameTipHandle();
  return true;
}

void OneLineCurveWindow::AddErrorGuideCount() {
  _stuckGuide->Hide();
  _stuckGuide->CountUpTo(StuckGuide::TIP_GUIDE_COUNT);
}

void OneLineCurveWindow::CheckErrorGuide() {
  // Only shows the hint. Undo, reset and a click on the tip button hide it.
  if (_modelOneLineCurve.IsStuck()) _stuckGuide->Show();
}

void OneLineCurveWindow::InitFingerGuide() {
  using enum OneLineCurveEvent;
  _frmGuide =
      _frmOneLineCurve->grpPlayHolder->AddChild(UI::Common::UICommonGuideFrame::CreateInstance());
  for (OneLineCurveEvent change : {ADD_CURVE, UNDO, RESET}) {
    _modelOneLineCurve.AddListener(change, {this, &OneLineCurveWindow::RefreshFingerGuide});
  }
  // Shows the opening move, before one of the events above has come.
  RefreshFingerGuide();
}

void OneLineCurveWindow::RefreshFingerGuide() {
  const auto tip = _modelOneLineCurve.NextTip();
  // With no tip left there is nothing to demonstrate, so the guide goes away.
  if (!tip) return _frmGuide->Dismiss();
  // The tip is captured by value, since the guide may call the path after this method has
  // returned.
  const auto path = [this, tip = *tip](float share) {
    const geo::Point place = _modelOneLineCurve.GetPosition(tip.curveIndex, tip.ParameterAt(share));
    return lines::ToBoard(place) - FINGERTIP;
  };
  _frmGuide->Demonstrate({.path = path, .move = 0.5f});
}

}  // namespace cabinet::curve
