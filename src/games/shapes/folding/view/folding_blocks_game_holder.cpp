/*
 * Turns swipes and commands into changes of the model and shows them on the field. The model
 * changes at once, and a swing of temporary blocks follows; the resting blocks of a fold appear
 * only when it lands. Each command therefore first ends a running swing through FinishAnimation,
 * so that two never overlap. A win is checked after a landing or a hint.
 */
#include "games/shapes/folding/view/folding_blocks_game_holder.h"

#include "core/camera_manager.h"
#include "core/sound_tool.h"
#include "games/shapes/folding/rules/folding_blocks_define.h"
#include "games/shapes/folding/view/folding_blocks_assets.h"
#include "platform/engine/animator.h"
#include "platform/host/device.h"
#include "platform/toolkit/stage.h"
#include "platform/tween/sequence.h"

namespace cabinet::folding {

using namespace FoldingBlocksDefine;

namespace {

// The height of a refused fold's swing, short of the 180 that would lay it flat.
constexpr float REFUSAL_DEGREES = 120;
constexpr int LANDING_VIBRATION_MS = 10;

/// A tie counts as horizontal.
Direction DirectionOf(Vec2 swipe) {
  using enum Direction;
  if (std::abs(swipe.x) >= std::abs(swipe.y)) return swipe.x > 0 ? RIGHT : LEFT;
  return swipe.y > 0 ? UP : DOWN;
}

}  // namespace

void FoldingBlocksGameHolder::OnCreate() { _field.emplace(*GetObject(), _model); }

void FoldingBlocksGameHolder::OnEnable() {
  _input = &InputManager::inst();
  _input->onTouchBegin = {this, &FoldingBlocksGameHolder::OnTouchBegin};
  _input->onTouchMove = {this, &FoldingBlocksGameHolder::OnTouchMove};
  _input->onTouchEnd = {this, &FoldingBlocksGameHolder::OnTouchEnd};
}

void FoldingBlocksGameHolder::OnDisable() {
  // Still null when the object was never enabled.
  if (!_input) return;
  for (auto* callback : {&_input->onTouchBegin, &_input->onTouchMove, &_input->onTouchEnd}) {
    // Another object may have taken the callback over since, and its handler must stay.
    if (callback->IsOwnedBy(this)) *callback = nullptr;
  }
}

void FoldingBlocksGameHolder::OnStart() { RefreshGuide(); }

void FoldingBlocksGameHolder::OnUpdate(float) {
  // The board keeps in step with the bars around it, whatever the screen's shape. The camera stands
  // a little back, so that the card under the widest board has the margin of any other.
  constexpr float STEP_BACK = 1.06f;
  const CameraManager& cameras = *CameraManager::inst();
  // Set only when it differs: a UI size of 5 gives the main camera 5.3.
  if (const float size = cameras.uiCamera->GetOrthographicSize() * STEP_BACK;
      size != cameras.mainCamera->GetOrthographicSize()) {
    cameras.mainCamera->SetOrthographicSize(size);
  }
}

void FoldingBlocksGameHolder::OnTouchBegin(Vec2 point) {
  if (tk::Stage::inst().IsTouchOnUI() || _model.gameState() == GameState::COMPLETE) return;
  const Vec2 world = CameraManager::inst()->mainCamera->ScreenToWorldPoint(point);
  const int color = _model.ColorAt(_field->Layout().CellAt(world));
  if (color == NO_COLOR || _model.lstIsTipColor()[color]) return;
  // While a tutorial step is open, only its colour can be picked up.
  if (const auto* guide = _model.CurrGuide(); guide && guide->guideColor != color) return;
  _selectColor = color;
  _touchBeginPos = point;
}

void FoldingBlocksGameHolder::OnTouchMove(Vec2 point) {
  const Vec2 swipe = point - _touchBeginPos;
  const float distance = std::max(std::abs(swipe.x), std::abs(swipe.y));
  if (_selectColor == NO_COLOR || distance < SWIPE_RESPONSE_DISTANCE) return;
  // Giving up the selection here limits a touch to one try. A swipe of (20, -26) passes the limit
  // of 25 and goes down, as its vertical part is larger.
  TryFoldBlocks(std::exchange(_selectColor, NO_COLOR), DirectionOf(swipe));
}

bool FoldingBlocksGameHolder::FinishAnimation() {
  // Ending the swing runs its last step, which may land a fold and win the game; hence the state
  // is read afterwards.
  KillTween(_swing, true);
  return _model.gameState() != GameState::COMPLETE;
}

void FoldingBlocksGameHolder::Swing(const BlockField::Flap& flap, Ease ease,
                                    float (*degreesAt)(float), Action then) {
  // The flap is copied into both callbacks, because they run after this method has returned.
  const auto turn = [=, this](float progress) { _field->Turn(flap, degreesAt(progress)); };
  // The flap is dropped before the next step, so that its blocks are free for the refresh to use.
  const auto end = [=, this] {
    _field->Drop(flap);
    then();
  };
  // Puts the flap in its first pose now, as MakeFlap leaves it lying flat on its cells.
  turn(0);
  _swing =
      TweenProgress(this, ROTATE_TWEEN_TIME, {this, turn})->SetEase(ease)->OnComplete({this, end});
}

void FoldingBlocksGameHolder::TryFoldBlocks(int color, Direction direction) {
  if (const auto* guide = _model.CurrGuide(); guide && guide->guideDirection != direction) return;
  if (!FinishAnimation()) return;
  const auto added = _model.CanFoldBlocks(color, direction);
  if (!added) return ShowCantFoldEffect(color, direction);

  // Read before FoldBlocks, which doubles the rectangle and so moves this side.
  const Vec2 hinge = _model.lstBlocksRange()[color].Hinge(direction);
  _model.FoldBlocks(color, direction, *added);
  // The blocks belong to the new cells and begin turned back by 180 degrees, over the cells they
  // mirror. Halfway they stand at -90, and at 0 they lie in place.
  Swing(_field->MakeFlap(*added, color, hinge, direction), Ease::QUAD_IN_OUT,
        [](float progress) { return 180 * (progress - 1); },
        {this, &FoldingBlocksGameHolder::OnFoldLanded});
  SoundTool::inst().PlaySoundEffect(FoldingBlocksAssets::inst()->foldSound);
  RefreshGuide();
}

void FoldingBlocksGameHolder::OnFoldLanded() {
  _field->RefreshAllGrid();
  if (auto* animator = GetObject()->GetComponent<engine::Animator>()) animator->Play("Shake");
  host::Device::inst().Vibrate(LANDING_VIBRATION_MS);
  CheckGameComplete();
}

void FoldingBlocksGameHolder::ShowCantFoldEffect(int color, Direction direction) {
  const Vec2 hinge = _model.lstBlocksRange()[color].Hinge(direction);
  // Copies of the colour's blocks rise and fall back while the model stays as it is. A quarter of
  // the way they are at 60 degrees, halfway at 120, and at the end at 0.
  Swing(_field->MakeFlap(_model.CellsOf(color), color, hinge, direction), Ease::QUAD_OUT,
        [](float progress) { return REFUSAL_DEGREES * (1 - std::abs(2 * progress - 1)); });
}

bool FoldingBlocksGameHolder::GameUndo() {
  if (_model.lstOperation().empty() || !FinishAnimation()) return false;
  const auto [fold, removed] = _model.Undo();
  const auto [color, direction] = fold;
  _field->RefreshAllGrid();
  // Undo has halved the rectangle, so this side is again the hinge of the fold that was made.
  const Vec2 hinge = _model.lstBlocksRange()[color].Hinge(direction);
  // The fold's path backwards: from flat on the removed cells to 180 degrees back, over the half
  // that remains.
  Swing(_field->MakeFlap(removed, color, hinge, direction), Ease::QUAD_OUT,
        [](float progress) { return -180 * progress; });
  RefreshGuide();
  return true;
}

bool FoldingBlocksGameHolder::GameReset() {
  if (_model.lstOperation().empty() || !FinishAnimation()) return false;
  _model.Reset();
  _field->RefreshAllGrid();
  const auto scale = [this](float size) { GetObject()->SetScale(Vec3(size)); };
  // Two sequences at once would both set the scale.
  KillTween(_resetSequence);
  _resetSequence = NewSequence(this)
                       ->Append(TweenValue(this, 1.f, 0.f, RESET_TWEEN_TIME, scale))
                       ->Append(TweenValue(this, 0.f, 1.f, RESET_TWEEN_TIME, scale));
  RefreshGuide();
  return true;
}

bool FoldingBlocksGameHolder::GameTip() {
  // The swing ends first, since its landing may already win the game and leave no need for a hint.
  if (!FinishAnimation() || !_model.Tip()) return false;
  // The colour under the finger may be the one that is frozen now.
  _selectColor = NO_COLOR;
  _field->RefreshAllGrid();
  RefreshGuide();
  // A hint has no landing to make this check, yet it may cover the last empty cells.
  CheckGameComplete();
  return true;
}

void FoldingBlocksGameHolder::CheckGameComplete() {
  if (!_model.CheckGameComplete()) return;
  _model.SetGameState(GameState::COMPLETE);
  ShowCompleteEffect();
}

}  // namespace cabinet::folding
