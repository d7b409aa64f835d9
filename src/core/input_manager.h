#pragma once

#include "core/single_component.h"

namespace cabinet {

/// The raw pointer, for what is not made of widgets. At most one callback runs in a frame, with a
/// position in screen pixels from the bottom left. The listener assigns them, and clears them when
/// it is done.
class InputManager : public SingleComponent<InputManager> {
 public:
  static constexpr char OBJECT_NAME[] = "InputManager";

  /// A held mouse button reports a move in every frame; a finger only when it moves.
  Delegate<void(Vec2)> onTouchBegin, onTouchMove, onTouchEnd;

 private:
  void OnUpdate(float seconds) override;
};

}  // namespace cabinet
