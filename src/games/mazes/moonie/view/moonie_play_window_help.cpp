// The play window's hints, tutorial and developers' shortcuts.

#include <future>
#include <thread>

#include "UI/Common/UICommonGuideFrame.h"
#include "UI/Moonie/UIMooniePlayFrame.h"
#include "core/core.h"
#include "games/mazes/moonie/editor/level_draft.h"
#include "games/mazes/moonie/rules/automatic_find_path.h"
#include "games/mazes/moonie/rules/moonie_model.h"
#include "games/mazes/moonie/rules/tutorial.h"
#include "games/mazes/moonie/view/moonie_play_window.h"
#include "platform/base/log.h"
#include "platform/host/clock.h"

namespace cabinet::moonie {
namespace {

using engine::WaitSeconds;
using UI::Common::UICommonGuideFrame;

/// Where the hand goes for each of the `GUIDED_SWIPES`.
constexpr std::pair<Vec2, Vec2> HAND_WAYS[] = {{{140, 500}, {450, 500}},
                                               {{300, 520}, {300, 300}},
                                               {{450, 500}, {140, 500}},
                                               {{300, 300}, {300, 520}}};

}  // namespace

// Answers true only when a hint really starts. `_OnMove` is set here so that input stays refused
// after the reset animation ends and the replay goes on.
bool MooniePlayWindow::OnClickHint() {
  if (IsBusy() || !_play.HasHint()) return false;
  _OnMove = true;
  PlayAgainAnim();
  Core::inst().StartRoutine(AgainInit());
  return true;
}

engine::Routine MooniePlayWindow::AgainInit() {
  // The board is reset meanwhile.
  co_await WaitSeconds(0.2f);
  // Must come after the reset hook has run, or `Reset` would wipe out what is restored here. The
  // next hint is then asked for from the restored state.
  _play.RestoreHintPath();
  _board->Refresh();
  co_await WaitSeconds(0.5f);
  co_await PlayReplay(_play.HintDataFindPath());
}

// The replay is taken by value, since the routine still needs it after its waits, when a caller's
// temporary would be gone.
engine::Routine MooniePlayWindow::PlayReplay(Replay replay) {
  _OnMove = true;
  // Begins with the ball's cell, as a slide's path does, so that `AddPath` can join either kind.
  _lisMovePath = {_play.Ball()};
  bool paints = false;
  for (const Replay::Move& move : replay.moves) {
    _lisMovePath.push_back(move.cell);
    // `MoveTo` has to run for each move, which `|=` ensures; a short-circuiting `||` would skip it
    // once something was painted.
    paints |= _play.MoveTo(move.cell);
    _board->Refresh();
    if (move.bump != MoveDirection::NONE) {
      Bump(move.bump);
      // Each bump is followed by a pause, except the one on the last move of a whole replay. With
      // bumps on moves 5 and 9 of 9, only move 5 pauses, or both if the replay isn't whole.
      if (&move != &replay.moves.back() || !replay.isWhole) co_await WaitSeconds(0.5f);
    }
    co_await WaitSeconds(CELL_SECONDS);
  }
  // An empty replay doesn't count, and hints that do paint leave the count as it was.
  if (!paints && !replay.moves.empty()) CountTowardsWheel(_stepNoNum);
  EndMove();
}

void MooniePlayWindow::ResetFindPath() {
  if (IsBusy()) return;
  Log::Info("sdsd");
  _play.RestoreHintPath();
  _board->Refresh();
  Core::inst().StartRoutine(PlayReplay(_play.HintDataFindPath()));
}

void MooniePlayWindow::AddPath() {
  if (_lisMovePath.empty()) return;
  // Paths that meet share a cell, which is kept once: A, B, C and C, D give A, B, C, D. Paths that
  // don't meet are simply put end to end.
  if (!allPath.empty() && allPath.back() == _lisMovePath.front()) allPath.pop_back();
  allPath.insert(allPath.end(), _lisMovePath.begin(), _lisMovePath.end());
}

void MooniePlayWindow::HintStart() {
  if (IsBusy()) return;
  // Held through the search and the replay, so that the ball is still on the cell from which the
  // search set out.
  _OnMove = true;
  Core::inst().StartRoutine(WaitThreadComplete());
}

engine::Routine MooniePlayWindow::WaitThreadComplete() {
  constexpr std::size_t SHORT_LIMIT = 1000;
  const auto& clock = host::Clock::inst();
  const double start = clock.RealTime();
  _frmMooniePlay->solving->SetVisible(true);
  _frmMooniePlay->solving->tWait->Play(tk::Transition::FOREVER);

  // The search works on its own copy of the play, so the thread shares no state with the window.
  // The future must be taken before the task is moved into the thread.
  std::packaged_task<Path(std::stop_token)> search([play = _play](std::stop_token stop) {
    return AutomaticFindPath(play, SHORT_LIMIT, stop).Run().path;
  });
  std::future<Path> path = search.get_future();
  // A routine that is stopped takes the search with it.
  const std::jthread thread(std::move(search));
  // Asks without blocking, then yields for 0.1 s, so the window keeps running during a long
  // search.
  while (path.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    co_await WaitSeconds(0.1f);
  }

  _frmMooniePlay->solving->tWait->Stop();
  _frmMooniePlay->solving->SetVisible(false);
  Log::Info("2Total sec is {}s", clock.RealTime() - start);
  co_await PlayReplay(Replay::Of(path.get()));
}

engine::Routine MooniePlayWindow::PassLevel() {
  _OnMove = true;
  const MoonieLevelData& level = _play.Level();
  const Cell ball = _play.Ball();
  for (int y = 0; y < level.Height(); ++y) {
    for (int x = 0; x < level.width; ++x) {
      if (level.IsFloor({x, y})) _play.MoveTo({x, y});
    }
    // The ball is put back before each `Refresh`, so it seems to stand still while the floor fills
    // a row at a time.
    _play.MoveTo(ball);
    _board->Refresh();
    co_await WaitSeconds(CELL_SECONDS);
  }
  EndMove();
}

void MooniePlayWindow::UpDateLevelData(Path path) {
  MoonieLevelData& level = MoonieModel::inst().levelData;
  const std::string name = GameSltInfo::inst().Key();
  level.pathInfo = path;
  // The path is moved away here, which is why the log below reads the level's copy. Both the model
  // and the play have the new answer even if the file can't be written.
  _play.SetAnswer(std::move(path));
  if (!WriteLevelFile(name, level)) return;
  Log::Info("{} cells in the path of {}", level.pathInfo.size(), name);
}

void MooniePlayWindow::CheckFingleGuide() {
  if (!IsGuided(GameSltInfo::inst())) return;
  // A reset comes through here again: the hand is made once and reused, and the steps start over.
  // In other levels the step stays empty, which lets all swipes through.
  if (!_guideFinger) {
    _guideFinger =
        _frmMooniePlay->frmPlayAreaNoMove->AddChild(UICommonGuideFrame::CreateInstance());
    _guideFinger->name = "guideFinger";
  }
  _frmMooniePlay->txtGuideTip->SetVisible(true);
  _intGuideSetpNum = 0;
  UpdateFingerGuide();
}

bool MooniePlayWindow::PassesGuide(MoveDirection direction) {
  if (!_intGuideSetpNum) return true;
  std::size_t& step = *_intGuideSetpNum;
  // The size is checked first, as after the fourth swipe the step is 4 and there is no entry to
  // compare. Swipes are then refused until a reset starts the tutorial again.
  if (step == GUIDED_SWIPES.size() || direction != GUIDED_SWIPES[step]) return false;
  ++step;
  UpdateFingerGuide();
  return true;
}

void MooniePlayWindow::UpdateFingerGuide() {
  if (_intGuideSetpNum == GUIDED_SWIPES.size()) return ReleaseFingerTween();
  // `HAND_WAYS` must keep the order and length of `GUIDED_SWIPES`: step 0 moves the hand from x =
  // 140 to 450, for `RIGHT`.
  const auto [from, to] = HAND_WAYS[*_intGuideSetpNum];
  _guideFinger->Demonstrate({.path = UICommonGuideFrame::Straight(from, to), .lifts = true});
}

void MooniePlayWindow::ReleaseFingerTween() {
  // Any win leads here, also in levels that never made a hand.
  if (_guideFinger) _guideFinger->Dismiss();
}

}  // namespace cabinet::moonie
