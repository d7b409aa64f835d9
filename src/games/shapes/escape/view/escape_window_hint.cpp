/*
 * Runs a hint from the request to its last step. OnTipClick starts a solver, and OnSolveComplete
 * pays and queues the steps. CheckNextSolveStep shows the first one as a ghost with a moving arrow
 * and lets just that block be dragged. After each snap CheckCurSolveStep either redraws the arrow
 * or drops the step and goes on to the next.
 */
#include "UI/Escape/UIEscapeFrame.h"
#include "UI/Escape/UIEscapeGuider.h"
#include "UI/Escape/UIEscaper.h"
#include "games/shapes/escape/view/board_geometry.h"
#include "games/shapes/escape/view/escape_solver.h"
#include "games/shapes/escape/view/escape_window.h"
#include "i18n/game_text.h"
#include "platform/tween/sequence.h"
#include "progress/game.h"

namespace cabinet::escape {
namespace {

/// The tutorial goes on to show the marked block's way out.
constexpr SolveStep TUTORIAL_EXIT{0, 3, EscapeDirection::Right};
constexpr float ARROW_PAUSE = 0.2f, ARROW_SECONDS_PER_CELL = 0.5f, ARROW_FADE = 0.5f;

struct ArrowPath {
  int from, to;
  EscapeDirection direction;
};

/// From the block's rear cell to its ghost's front cell, or to `shortfall` cells before that.
ArrowPath PathOfArrow(const std::vector<int>& block, const std::vector<int>& ghost,
                      const SolveStep& step, std::size_t shortfall) {
  using enum EscapeDirection;
  // The player may have dragged the block past its ghost, so the direction depends on where the
  // ghost lies now and not on the step alone. With a shortfall of 1, a block on 14 and 15 with its
  // ghost on 16 and 17 gives an arrow from 14 to 16, to the right. A block on 16 and 17 with its
  // ghost on 14 and 15 gives one from 17 to 15, to the left.
  const bool isStepBackwards = step.direction == Up || step.direction == Left;
  const bool isBackwards = ghost.front() < block.front();
  const EscapeDirection direction = isBackwards == isStepBackwards
                                        ? step.direction
                                        : EscapeTool::GetMutexDirection(step.direction);
  const std::size_t last = ghost.size() - 1;
  // For a ghost of one cell this makes the shortfall 0. The subtraction below is unsigned and
  // would wrap round otherwise.
  shortfall = std::min(shortfall, last);
  if (isBackwards) return {block.back(), ghost[shortfall], direction};
  return {block.front(), ghost[last - shortfall], direction};
}

}  // namespace

void EscapeWindow::OnTipClick(Action successCallee) {
  // A free tip that is forced on the player comes whatever the button's state.
  if (!_panel->IsTouchable() || _model.CanEscape()) return;
  // Held until the search is over, since a hint is paid for only when there is a solution.
  _successCallee = std::move(successCallee);
  _panel->SetTouchable(false);
  _panel->frmSolving->SetVisible(!_isTutorial);
  if (!_isTutorial) _panel->frmSolving->tWait->Play();
  _solver = New<EscapeSolver>(_model.GetMapInfo(), *_model.map);
  _solver->TrySolve({this, &EscapeWindow::OnSolveComplete});
}

void EscapeWindow::OnSolveComplete(EscapeSolver& solver) {
  // The solver has copied its results before calling back and its OnDispose leaves them alone, so
  // they are still read below.
  solver.Dispose();
  _panel->frmSolving->tWait->Stop(false);
  _panel->frmSolving->SetVisible(false);
  _panel->SetTouchable(true);
  // Taken out of the member on both paths, so that a failed search leaves no payment behind for
  // later.
  const Action pay = std::exchange(_successCallee, {});
  if (!solver.canEscape()) return Game::ShowConfirmWindow(GameText::ESCAPE_1());

  pay();
  _solveSteps.assign(solver.GetSolveStep().begin(), solver.GetSolveStep().end());
  // The search ends as soon as the way is clear, so its steps do not contain the drag to the exit.
  if (_isTutorial && _views.Contains(TUTORIAL_EXIT.escaperIndex)) {
    _solveSteps.push_back(TUTORIAL_EXIT);
  }
  CheckNextSolveStep();
}

void EscapeWindow::CheckNextSolveStep() {
  RemoveGuider();
  for (const auto& [index, view] : _views) {
    // With no steps left, this makes every block draggable again.
    view->SetDraggable(_solveSteps.empty() || index == _solveSteps.front().escaperIndex);
  }
  if (_solveSteps.empty()) return;
  _guider = _panel->frmPlay->room->AddChildAt(UI::Escape::UIEscapeGuider::CreateInstance(), 0);
  _guider->Init(_model, _solveSteps.front());
  RefreshGuider();
  RefreshButtons();
}

void EscapeWindow::CheckCurSolveStep() {
  if (_solveSteps.empty()) return;
  // A block stays in its line, so its first cell is enough to tell whether it has reached the
  // ghost. If it stopped short or went too far, the step remains and the arrow starts from the new
  // place.
  if (_model.GetFirstBlockIndex(_solveSteps.front().escaperIndex) != _guider->Cells().front()) {
    return RefreshGuider();
  }
  _solveSteps.pop_front();
  CheckNextSolveStep();
}

void EscapeWindow::RemoveGuider() {
  HideArrow();
  // The pointer is cleared along with the disposal, so a second call finds nothing to remove.
  if (_guider) std::exchange(_guider, nullptr)->Dispose();
}

void EscapeWindow::RefreshGuider() {
  // The old sequence loops forever and has to be killed first, or two of them would move the same
  // arrow.
  HideArrow();
  const SolveStep& step = _solveSteps.front();
  const ArrowPath path = PathOfArrow(_model.GetEscaper(step.escaperIndex).curBlockIdxs,
                                     _guider->Cells(), step, _isTutorial ? 0 : 1);
  auto* arrow = _panel->comArrow;
  arrow->ctrlType->SetIndex(_isTutorial);
  arrow->ctrlDirection->SetIndex(static_cast<int>(path.direction));
  // Keeps the arrow unseen during the pause that opens the sequence. Each later round starts at 0
  // as well, because the fade ends there.
  arrow->SetAlpha(0);
  arrow->SetVisible(true);

  const Vec2 from = CornerOf(path.from, _model.map->width) + CELL_SIZE / 2;
  const Vec2 to = CornerOf(path.to, _model.map->width) + CELL_SIZE / 2;
  const auto place = [this, arrow](Vec2 point) {
    // The points are in the room's units and the arrow is placed in the panel's. Going through
    // global coordinates accounts for the board's scale and position.
    arrow->SetCenter(_panel->GlobalToLocal(_panel->frmPlay->room->LocalToGlobal(point)));
  };
  const auto fade = [arrow](float alpha) { arrow->SetAlpha(alpha); };
  // Gives the same speed for any length: 2 cells are 200 / 100 * 0.5 = 1 second.
  const float seconds = glm::distance(from, to) / CELL_SIZE * ARROW_SECONDS_PER_CELL;
  _arrowSequence = NewSequence(this)
                       ->AppendInterval(ARROW_PAUSE)
                       ->AppendCallback({this, [fade] { fade(1); }})
                       ->Append(TweenValue(this, from, to, seconds, place)->SetEase(Ease::LINEAR))
                       ->Append(TweenValue(this, 1.f, 0.f, ARROW_FADE, fade)->SetEase(Ease::LINEAR))
                       ->SetLoops(Tween::FOREVER);
}

void EscapeWindow::HideArrow() {
  KillTween(_arrowSequence);
  _panel->comArrow->SetVisible(false);
}

}  // namespace cabinet::escape
