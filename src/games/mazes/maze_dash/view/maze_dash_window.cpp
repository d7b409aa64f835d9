/*
 * Runs a level of the snake maze on screen, turning swipes, buttons and hints into moves. A swipe
 * starts a move in `_play`, OnGameUpdate advances it and refreshes the board, and EndMove then
 * looks for a win or a dead end and lets a hint make its next swipe. Resets and hints change the
 * model at once and redraw it whole through RefreshView. Rules, play and board all work on the
 * same model, so none of them has to be told what another changed.
 */
#include "games/mazes/maze_dash/view/maze_dash_window.h"

#include "UI/MazeDash/UIMazeDashFrame.h"
#include "core/time_manager.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/base/format.h"
#include "platform/host/clock.h"
#include "progress/game_play_monitor.h"
#include "progress/prefs_def.h"

namespace cabinet::maze_dash {
namespace {

constexpr float SWIPE_DISTANCE = 30;
constexpr float FINISH_DELAY = 1.25f;
/// Seconds between the swipes of a hint.
constexpr float TIP_PAUSE = 0.1f;

/// By direction.
constexpr std::string_view LST_SHAKE_TRANSITION_NAME[] = {"shake_right", "shake_down", "shake_left",
                                                          "shake_up"};

}  // namespace

void MazeDashWindow::OnInit() {
  GameWindow::OnInit();
  _frmMazeDash = Skin<UI::MazeDash::UIMazeDashFrame>();
  // Opened without its loader, it has nothing to show.
  if (_modelMazeDash.lstPlayerModel.empty()) return;
  _board.emplace(*_frmMazeDash->frmContent->frmPlay, _modelMazeDash);
  _failGuide.emplace(PrefsDef::SHOW_MAZE_DASH_FAIL_GUIDE, *_frmMazeDash->frmGuide2,
                     *_frmMazeDash->tResetGuide, *_frmMazeDash->tTipGuide);
  _frmMazeDash->ctrlColor->SetIndex(_modelMazeDash.levelData.playerColorIndex);
  InitControl();
  _frmMazeDash->ruping->Play({this, &MazeDashWindow::RefreshGuide});
  GamePlayMonitor::GameStart();
}

void MazeDashWindow::InitControl() {
  _swipeGesture.emplace(*_frmMazeDash, SWIPE_DISTANCE);
  _swipeGesture->onAction.Add({this, &MazeDashWindow::OnSwipeGesture});
  const auto& bottom = *_frmMazeDash->frmBottom;
  bottom.btnHome->onClick.Add({this, &MazeDashWindow::OnHomeClick});
  bottom.btnReset->onClick.Add({this, &MazeDashWindow::OnResetClick});
  bottom.comAdTips->onClick.Add({this, &MazeDashWindow::OnTipBtnClick});
  bottom.comAdTips->calleeInvokeTip = {this, &MazeDashWindow::OnTipHandle};
  // The interval does not set the pace: OnGameUpdate takes the time to advance from the clock.
  TimeManager::Add(0.001f, {this, &MazeDashWindow::OnGameUpdate}, true, this);
}

void MazeDashWindow::OnSwipeGesture() {
  using enum MazeDashDirection;
  const Vec2 way = _swipeGesture->position;
  // The longer axis wins and a tie counts as vertical: (40, -30) is RIGHT, while (30, -30) is UP.
  if (std::abs(way.x) > std::abs(way.y)) {
    InputHandle(way.x < 0 ? LEFT : RIGHT);
  } else {
    InputHandle(way.y < 0 ? UP : DOWN);
  }
}

void MazeDashWindow::InputHandle(MazeDashDirection direction) {
  // A swipe that comes while `CanMove` is false is dropped without a sound, not kept for later.
  // Hints pass through here too.
  if (_play.CanMove()) PlaySound(_play.StartMove(direction) ? "move" : "move_fail");
}

void MazeDashWindow::OnGameUpdate() {
  if (IsDisposed() || _play.AllMoveComplete()) return;
  const auto lastSnake = _play.Advance(host::Clock::inst().DeltaTime());
  // Must come before EndMove, which shakes the last body on the board and so needs the head's
  // final cell to be drawn.
  _board->Refresh(true);
  if (lastSnake) EndMove(*lastSnake);
}

void MazeDashWindow::EndMove(int lastSnake) {
  _board->ShakeHead(lastSnake);
  // Used as an index into the shake names, whose order must therefore match the values of
  // `MazeDashDirection`. The first snake decides for the whole frame.
  const int bump = static_cast<int>(_modelMazeDash.lstPlayerModel.front().direction);
  if (auto* shake = _frmMazeDash->FindTransition(LST_SHAKE_TRANSITION_NAME[bump])) shake->Play();

  if (_rules.IsGameEnd()) {
    // Keeps further swipes and buttons out while the finish plays.
    _frmMazeDash->SetTouchable(false);
    _frmMazeDash->tFinish->Play();
    PlaySound("finish");
    GamePlayMonitor::CompleteGame(FINISH_DELAY);
  } else {
    CheckFailGuide();
  }

  if (_play.TrackAnswer()) RefreshGuide();
  RefreshTipButton();
  // This is what chains a hint together: the end of each swipe schedules the next, until
  // `NextTipMove` has none to give. After an ordinary move it does nothing.
  TimeManager::Add(TIP_PAUSE, {this, &MazeDashWindow::TryAutoInput}, false, this);
}

void MazeDashWindow::CheckFailGuide() {
  if (_rules.IsStuck()) _failGuide->Show();
}

void MazeDashWindow::OnResetClick() {
  _play.ResetHandle();
  RefreshView();
  _frmMazeDash->chongzhi->Play();
  _failGuide->Hide();
  // Has to come before AddRouletteTryCount, which reads the count this changes.
  _failGuide->CountUpTo(MazeDashDefine::RESET_GUIDE_COUNT);
  PlaySound("reset");
  ReportReset();
  AddRouletteTryCount();
}

void MazeDashWindow::AddRouletteTryCount() {
  if (_failGuide->Count() >= MazeDashDefine::RESET_GUIDE_COUNT) RouletteModel::inst().AddTry();
}

// Deals with the fail guide alone. The hint itself starts in OnTipHandle, which the button calls
// through `calleeInvokeTip`.
void MazeDashWindow::OnTipBtnClick() {
  _failGuide->Hide();
  _failGuide->CountUpTo(MazeDashDefine::TIP_GUIDE_COUNT);
}

bool MazeDashWindow::OnTipHandle() {
  if (_rules.IsGameEnd() || !_play.CanTip()) return false;
  _play.TipHandle();
  RefreshView();
  // The hint's first swipe goes off without a pause, after the board has been redrawn from the
  // state the hint starts in.
  TryAutoInput();
  PlaySound("use_tip");
  return true;
}

void MazeDashWindow::TryAutoInput() {
  if (const auto direction = _play.NextTipMove()) InputHandle(*direction);
}

void MazeDashWindow::RefreshView() {
  _board->Refresh(false);
  RefreshGuide();
  RefreshTipButton();
}

void MazeDashWindow::RefreshTipButton() {
  _frmMazeDash->frmBottom->comAdTips->SetLocked(_play.IsTipping());
}

void MazeDashWindow::RefreshGuide() {
  const MazeDashModel& model = _modelMazeDash;
  const auto* steps = model.configData.dicGuide.Find(LevelKey(model.mode, model.level));
  const int count = steps ? static_cast<int>(steps->size()) : 0;
  // Past the last step its text stays while the hand goes: with 3 steps and `guideStep` 3, the
  // index is min(3, 2), but no transition is looked up. A level without steps gets the default
  // record and no hand.
  const auto step =
      count > 0 ? (*steps)[std::min(model.guideStep, count - 1)] : MazeDashGuideData();

  // Guide transitions loop forever, so the old one is stopped before its pointer is lost.
  if (_currGuideTransition) _currGuideTransition->Stop();
  _currGuideTransition = nullptr;
  if (model.guideStep < count) {
    _currGuideTransition =
        _frmMazeDash->FindTransition(fmt::format("tGuide{}", step.guideTransitionId));
  }
  if (_currGuideTransition) _currGuideTransition->Play(tk::Transition::FOREVER);
  _frmMazeDash->imgHand->SetVisible(_currGuideTransition != nullptr);
  _frmMazeDash->ctrlGuide->SetIndex(step.guideTextId);
}

}  // namespace cabinet::maze_dash
