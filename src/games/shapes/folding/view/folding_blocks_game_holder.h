#pragma once

#include "core/input_manager.h"
#include "games/shapes/folding/view/block_field.h"
#include "platform/tween/tween.h"

namespace cabinet::folding {

/// The board in the scene: it takes the swipes, and shows what they do to the model.
///
/// Whatever changes the board first finishes the animation that is under way. If that was the
/// winning fold, the level is won and the change is not made.
class FoldingBlocksGameHolder final : public engine::Component {
 public:
  /// Each says whether it changed the board.
  bool GameUndo();
  bool GameReset();
  bool GameTip();

 private:
  static constexpr float GUIDE_FINGER_Z = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void OnTouchBegin(Vec2 point);
  void OnTouchMove(Vec2 point);
  void OnTouchEnd() { _selectColor = NO_COLOR; }

  /// False when the level is won, by now.
  bool FinishAnimation();
  void TryFoldBlocks(int color, Direction direction);
  void OnFoldLanded();
  void ShowCantFoldEffect(int color, Direction direction);
  /// Turns the flap through the angles that `degreesAt` gives for the eased progress, and drops it.
  void Swing(const BlockField::Flap& flap, Ease ease, float (*degreesAt)(float), Action then = {});
  void CheckGameComplete();
  void ShowCompleteEffect();
  void RefreshGuide();

  FoldingBlocksGameModel& _model = FoldingBlocksGameModel::inst();
  std::optional<BlockField> _field;
  Handle<InputManager> _input;
  int _selectColor = NO_COLOR;
  Vec2 _touchBeginPos{};
  Handle<Tween> _swing, _resetSequence, _fingerSequence;
  engine::SceneObject* _finger = nullptr;
};

}  // namespace cabinet::folding
