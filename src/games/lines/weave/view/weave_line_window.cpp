/*
 * Connects the buttons, the goal picture and the board to one model and controller. Button
 * handlers change the model through the controller, and the model's ADD_LINE event comes back here
 * to update the stuck guide and the tutorial mask. Setup goes through OnInit, where the stuck
 * guide must exist before a button can use it.
 */
#include "games/lines/weave/view/weave_line_window.h"

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Common/UIStuckHint.h"
#include "UI/WeaveLine/UIBottomAreaFrame.h"
#include "UI/WeaveLine/UIWeaveLineFrame.h"
#include "UI/WeaveLine/UIWeaveLineGoalFrame.h"
#include "UI/WeaveLine/UIWeaveLineGuideFrame.h"
#include "UI/WeaveLine/UIWeaveLineGuideMask2.h"
#include "UI/WeaveLine/UIWeaveLinePlayFrame.h"
#include "ads/ad_labor.h"
#include "platform/host/screen.h"
#include "progress/game_play_monitor.h"
#include "progress/prefs_def.h"

namespace cabinet::weave {

void WeaveLineWindow::OnInit() {
  GameWindow::OnInit();
  // Without figures there is nothing to play, so the skin, the guide and the listeners are not set
  // up.
  if (_modelWeaveLine.lstShowLine.empty()) return;
  _frmWeaveLine = Skin<UI::WeaveLine::UIWeaveLineFrame>();
  _stuckGuide.emplace(PrefsDef::SHOW_WEAVE_LINE_ERROR_GUIDE, *_frmWeaveLine->frmGuide2,
                      *_frmWeaveLine->tResetGuide, *_frmWeaveLine->tTipGuide);
  GamePlayMonitor::GameStart();
  InitControl();
  _frmWeaveLine->frmGoal->Init();
  _frmWeaveLine->frmPlay->Init(_controllerWeaveLine);
  RefreshGuideMask();
  host::Screen::inst().antiAliasing = 2;
}

void WeaveLineWindow::OnDispose() {
  host::Screen::inst().antiAliasing = 0;
  _modelWeaveLine.RemoveListeners(this);
  GameWindow::OnDispose();
}

void WeaveLineWindow::InitControl() {
  UI::WeaveLine::UIBottomAreaFrame& bottom = *_frmWeaveLine->frmBottom;
  bottom.btnHome->onClick.Add({this, &WeaveLineWindow::OnHomeClick});
  bottom.btnUndo->onClick.Add({this, [this] { _controllerWeaveLine.GameUndoHandle(); }});
  bottom.btnReset->onClick.Add({this, &WeaveLineWindow::OnResetClick});
  bottom.comAdTips->onClick.Add({this, &WeaveLineWindow::AddErrorGuideCount});
  bottom.comAdTips->calleeInvokeTip = {this, &WeaveLineWindow::OnTip};
  _modelWeaveLine.AddListener(WeaveLineEvent::ADD_LINE, {this, &WeaveLineWindow::OnAddLine});
}

void WeaveLineWindow::OnResetClick() {
  _controllerWeaveLine.GameResetHandle();
  AddErrorGuideCount();
  AdLabor::ShowResetInsert();
}

bool WeaveLineWindow::OnTip() {
  // Refused after a win, or once every move of the solution is already forced; the result tells
  // the caller whether a tip was given.
  if (_modelWeaveLine.IsComplete() || !_modelWeaveLine.CanAddTipStep()) return false;
  _controllerWeaveLine.GameTipHandle();
  return true;
}

void WeaveLineWindow::AddErrorGuideCount() {
  _stuckGuide->Hide();
  _stuckGuide->CountUpTo(StuckGuide::TIP_GUIDE_COUNT);
}

void WeaveLineWindow::OnAddLine(const Payload& operation) {
  // A move to a point off the goal can't be part of the solution, so the stuck guide appears.
  if (_modelWeaveLine.IsErrorPoint(operation.As<WeaveLineOperationModel>().addPoint)) {
    _stuckGuide->Show();
  }
  RefreshGuideMask();
}

void WeaveLineWindow::RefreshGuideMask() {
  const std::vector<int>& pages = _modelWeaveLine.levelData.lstGuideMask;
  const int step = _modelWeaveLine.tipOperationStep;
  UI::WeaveLine::UIWeaveLineGuideFrame& mask = *_frmWeaveLine->frmGuideMask;
  // The list has one page per forced move made so far: with two pages, steps 0 and 1 show the mask
  // and step 2 hides it. An empty list keeps it hidden from the start.
  mask.SetVisible(step < std::ssize(pages));
  if (mask.IsVisible()) mask.frmMask2->ctrlGuideStep->SetIndex(pages[step]);
}

}  // namespace cabinet::weave
