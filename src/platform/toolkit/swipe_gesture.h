#pragma once

#include "platform/toolkit/widget.h"

namespace cabinet::tk {

/// Recognises swipes that begin on a widget, for as long as it lives.
class SwipeGesture : public Tracked {
 public:
  /// The finger travels this far before the first move event.
  static constexpr float START_DISTANCE = 10;

  explicit SwipeGesture(Widget& host, float actionDistance);

  Event<> onMove;
  /// A touch that had move events was lifted.
  Event<> onEnd;
  /// After `onEnd`, when `position` is at least the action distance along either axis.
  Event<> onAction;

  /// The finger's way since it went down, in the host's units. A listener may reset it.
  Vec2 position{};
  /// Its way since the move event before.
  Vec2 delta{};

 private:
  void OnBegin(TouchEvent& touch);
  void OnMove(TouchEvent& touch);
  void OnEnd(TouchEvent& touch);

  float _actionDistance;
  Vec2 _last{};
  bool _isDown = false, _hasStarted = false;
};

}  // namespace cabinet::tk
