/*
 * Turns drags into slides of the ball and runs the reset and the win. A swipe passes the guards in
 * `TrySlide`, becomes a path, and is walked cell by cell in a routine that updates the play and
 * then the board. Slides, replays and the developers' shortcut all finish in `EndMove`, which
 * either frees the input or completes the game. `_OnMove` is the lock they share.
 */
#include "games/mazes/moonie/view/moonie_play_window.h"

#include "UI/Moonie/UIMooniePlayFrame.h"
#include "ads/ad_labor.h"
#include "core/core.h"
#include "games/mazes/moonie/rules/moonie_model.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"

namespace cabinet::moonie {
namespace {

constexpr float SWIPE_DISTANCE = 30;
constexpr float FINISH_DELAY = 1.25f;

}  // namespace

MooniePlayWindow::MooniePlayWindow() : _play(MoonieModel::inst().levelData) {}

void MooniePlayWindow::OnInit() {
  GameWindow::OnInit();
  // The frame comes first, since both the board and the controls are built on it. On the early
  // return below, `_board` and `_swipeGesture` stay empty and no control is connected.
  _frmMooniePlay = Skin<UI::Moonie::UIMooniePlayFrame>();
  // Opened without its loader, it has nothing to show.
  if (!_play.Level().Start()) return;
  InitView();
  InitControl();
  GamePlayMonitor::GameStart();
}

void MooniePlayWindow::InitView() {
  _board.emplace(*_frmMooniePlay, _play);
  StartGameShow();
  CheckFingleGuide();
  _frmMooniePlay->solving->SetVisible(false);
}

void MooniePlayWindow::StartGameShow() { _frmMooniePlay->tStartGame->Play(); }

void MooniePlayWindow::InitControl() {
  _swipeGesture.emplace(*_frmMooniePlay, SWIPE_DISTANCE);
  _swipeGesture->onMove.Add({this, &MooniePlayWindow::OnSwipeGestureMove});
  _swipeGesture->onEnd.Add({this, &MooniePlayWindow::OnSwipeGestureEnd});
  const auto& bottom = *_frmMooniePlay->frmBottomArea;
  bottom.btnHome->onClick.Add({this, &MooniePlayWindow::OnClickHome});
  bottom.btnReset->onClick.Add({this, &MooniePlayWindow::OnClickAgain});
  bottom.comAdTips->calleeInvokeTip = {this, &MooniePlayWindow::OnClickHint};
  // The reset is driven by its animation: the play is reset at one hook, and the trail comes back
  // at the other.
  _frmMooniePlay->tReset->SetHook("small", {this, &MooniePlayWindow::ResetSmallCallBack});
  _frmMooniePlay->tReset->SetHook("max", {this, &MooniePlayWindow::ResetMaxCallBack});
}

void MooniePlayWindow::OnDispose() {
  // Slides, hints and searches run on `Core` and use this window's members, so they have to stop
  // before it is taken down.
  Core::inst().StopAllRoutines();
  GameWindow::OnDispose();
}

void MooniePlayWindow::OnClickHome() {
  if (!IsBusy()) OnHomeClick();
}

void MooniePlayWindow::OnClickUndo() {
  if (!IsBusy()) GamePlayMonitor::UndoOnce();
}

bool MooniePlayWindow::IsBusy() const { return _OnMove || _frmMooniePlay->tReset->IsPlaying(); }

void MooniePlayWindow::OnSwipeGestureMove() {
  // Measured from the last slide's end, so one drag can make several slides: if a slide ends with
  // the finger at (60, 0), then (60, 40) reads as (0, 40).
  TrySlide(ReadSwipe(_swipeGesture->position - _vecFinglePos));
}

void MooniePlayWindow::OnSwipeGesture() { TrySlide(ReadSwipe(_swipeGesture->position, 0)); }

// The position is cleared too, because a slide still under way copies it in `EndMove`. The next
// drag then starts from zero.
void MooniePlayWindow::OnSwipeGestureEnd() { _vecFinglePos = _swipeGesture->position = {}; }

void MooniePlayWindow::TrySlide(MoveDirection direction) {
  // `PassesGuide` must come last: it moves the tutorial on when it accepts, so a refused swipe
  // would otherwise use up a step.
  if (IsBusy() || direction == MoveDirection::NONE || !PassesGuide(direction)) return;
  _lisMovePath = FindPath(_play.Level(), _play.Ball(), direction);
  Core::inst().StartRoutine(StartMove(direction));
}

engine::Routine MooniePlayWindow::StartMove(MoveDirection direction) {
  // A single cell means the ball can't move, so there is no bump, but `EndMove` still restarts the
  // swipe's measure. Cell 0 is where the ball stands: 4 cells make 3 moves, with 3 × 0.02 = 0.06 s
  // of waiting.
  if (_lisMovePath.size() > 1) {
    _OnMove = true;
    for (std::size_t i = 1; i < _lisMovePath.size(); ++i) {
      _play.MoveTo(_lisMovePath[i]);
      _board->Refresh();
      co_await engine::WaitSeconds(CELL_SECONDS);
    }
    Bump(direction);
  }
  EndMove();
}

void MooniePlayWindow::Bump(MoveDirection direction) {
  SoundTool::inst().PlaySoundEffect(MoonieModel::inst().cilMove);
  _board->StopAnim(direction);
}

void MooniePlayWindow::EndMove() {
  _vecFinglePos = _swipeGesture->position;
  // Stays set after a win, which keeps the input locked.
  _OnMove = _play.IsWon();
  if (!_play.IsWon()) return;
  // A hint may win a guided level.
  ReleaseFingerTween();
  GamePlayMonitor::CompleteGame(FINISH_DELAY);
  ShowFinishEffect();
}

void MooniePlayWindow::ShowFinishEffect() {
  _frmMooniePlay->frmFinish->SweepOver(_frmMooniePlay->frmPlayArea);
}

void MooniePlayWindow::OnClickAgain() {
  if (IsBusy()) return;
  AdLabor::ShowResetInsert();
  _stepNoNum = 0;
  CountTowardsWheel(_resetNum);
  CheckFingleGuide();
  PlayAgainAnim();
}

void MooniePlayWindow::PlayAgainAnim() {
  // Hidden first, because the reset moves the ball in one jump. Hints start with this animation as
  // well.
  _board->ShowTrail(false);
  _frmMooniePlay->tReset->Play();
  GamePlayMonitor::ResetOnce();
}

void MooniePlayWindow::ResetSmallCallBack() {
  // The play goes first and `Refresh` last, so that the cleared floor, the ball's cell and the new
  // look appear together.
  _play.Reset();
  _board->InitPlyer();
  _board->Refresh();
}

void MooniePlayWindow::ResetMaxCallBack() { _board->ShowTrail(true); }

void MooniePlayWindow::CountTowardsWheel(int& count) {
  // With a limit of 3, two calls only count; the third sets the counter back to 0 and grants the
  // tries. Resets and hints each pass their own counter.
  if (++count < SHOW_TURNTABLE_NUM) return;
  count = 0;
  RouletteModel::inst().SetTryCount(SHOW_TURNTABLE_NUM);
}

}  // namespace cabinet::moonie
