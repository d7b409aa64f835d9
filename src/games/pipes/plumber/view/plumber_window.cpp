/*
 * Connects the buttons of the play screen to the rules and ends the game once the board is solved.
 * Hint and reset go to PlumberTool, and the win comes back as an event of the model, possibly
 * before the call that caused it has returned. The win locks the screen, starts the spin after a
 * delay and reports the finished game.
 */
#include "games/pipes/plumber/view/plumber_window.h"

#include <algorithm>

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Plumber/UIBottomAreaFrame.h"
#include "UI/Plumber/UIPlumberPlayFrame.h"
#include "UI/Plumber/UIPlumberWindow.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"

namespace cabinet::plumber {
namespace {

/// Long enough for a hint's longest turn.
constexpr float TIP_BUFFER_SECONDS = 0.4f;
// The pipes' spin takes 0.25 seconds, so it is over after 1.0, ahead of the 1.25 given to
// CompleteGame.
constexpr float SPIN_DELAY = 0.75f;
constexpr float FINISH_DELAY = 1.25f;

}  // namespace

void PlumberWindow::OnInit() {
  GameWindow::OnInit();
  _plumberWindow = Skin<UI::Plumber::UIPlumberWindow>();
  // This also settles the guide mode, which OnClickReset reads.
  _plumberWindow->playFrame->InitInfo();
  InitControl();
  RefreshColorTip();
  GamePlayMonitor::GameStart();
}

void PlumberWindow::OnDispose() {
  // The model is a singleton and outlives the window, so its callback into the window has to go.
  PlumberModel::inst().RemoveListeners(this);
  GameWindow::OnDispose();
}

void PlumberWindow::InitControl() {
  auto* bottom = _plumberWindow->bottomAreaFrame;
  bottom->comAdTips->calleeInvokeTip = {this, &PlumberWindow::OnClickTip};
  bottom->btnReset->onClick.Add({this, &PlumberWindow::OnClickReset});
  bottom->btnHome->onClick.Add({this, &PlumberWindow::OnHomeClick});
  Message::AddListener(MsgType::ROTATE_ONE_CIRCLE, {this, &PlumberWindow::OnRotateOneCircle});
  PlumberModel::inst().AddListener(PlumberEvent::ACCESS_ALL_ANSWER,
                                   {this, &PlumberWindow::OnAccessAllAnswer});
}

void PlumberWindow::RefreshColorTip() {
  const auto showsBlend = [](const auto& cell) {
    // The first pipe speaks for its cell, so an entry in `pipes` must hold at least one.
    return IsBlendColor(cell.second.front()->Color());
  };
  _plumberWindow->groupColorTip->SetVisible(
      std::ranges::any_of(PlumberModel::inst().pipes, showsBlend));
}

bool PlumberWindow::OnClickTip() {
  // A free tip comes by itself, and so also after the win.
  if (_isGameEnd || !PlumberTool::inst().TrySetAnswer()) return false;
  // A second hint cannot be asked for while the first one's pipes are turning. The hint may
  // already have won the level by now.
  _plumberWindow->bottomAreaFrame->comAdTips->SetTouchable(false);
  TimeManager::Add(TIP_BUFFER_SECONDS, {this, &PlumberWindow::UseTipBuffer}, false, this);
  return true;
}

void PlumberWindow::UseTipBuffer() {
  _plumberWindow->bottomAreaFrame->comAdTips->SetTouchable(true);
}

void PlumberWindow::OnRotateOneCircle() { RouletteModel::inst().AddTry(); }

void PlumberWindow::OnClickReset() {
  PlumberTool::inst().ResetPipeRotation();
  // ResetGuide uses the hand without a test. StopGuide clears this flag together with the hand, so
  // the flag is read after the turns above, which flood the board.
  if (PlumberModel::inst().guideMode) _plumberWindow->playFrame->ResetGuide();
  ReportReset();
  RouletteModel::inst().AddTry();
}

void PlumberWindow::OnAccessAllAnswer() {
  // Each flood can raise the event once, so a second winning flood must not complete the game
  // again.
  if (std::exchange(_isGameEnd, true)) return;
  _plumberWindow->SetTouchable(false);
  TimeManager::Add(SPIN_DELAY,
                   {_plumberWindow->playFrame, &UI::Plumber::UIPlumberPlayFrame::RotateAllPipe},
                   false, this);
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
}

}  // namespace cabinet::plumber
