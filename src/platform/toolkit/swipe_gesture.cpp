/*
 * Follows one touch at a time through a widget's begin, move and end events and reports it as a
 * swipe. Moves add up in `position` once the finger has gone far enough; lifting it raises `onEnd`
 * and then, for a long enough way, `onAction`.
 */
#include "platform/toolkit/swipe_gesture.h"

#include <utility>

namespace cabinet::tk {

SwipeGesture::SwipeGesture(Widget& host, float actionDistance) : _actionDistance(actionDistance) {
  host.onTouchBegin.Add({this, &SwipeGesture::OnBegin});
  host.onTouchMove.Add({this, &SwipeGesture::OnMove});
  host.onTouchEnd.Add({this, &SwipeGesture::OnEnd});
}

void SwipeGesture::OnBegin(TouchEvent& touch) {
  _isDown = true;
  _hasStarted = false;
  _last = touch.sender->GlobalToLocal(touch.position);
  position = delta = {};
}

void SwipeGesture::OnMove(TouchEvent& touch) {
  const Vec2 point = touch.sender->GlobalToLocal(touch.position);
  const Vec2 way = glm::abs(point - _last);
  if (!_isDown || (!_hasStarted && std::max(way.x, way.y) < START_DISTANCE)) return;
  _hasStarted = true;
  // `_last` stays put until the start, so nothing is lost: moves to 6 and then 12 give a first
  // delta of 12.
  delta = point - std::exchange(_last, point);
  position += delta;
  onMove();
}

void SwipeGesture::OnEnd(TouchEvent&) {
  if (!std::exchange(_isDown, false) || !_hasStarted) return;
  // A listener may do away with the gesture.
  const Handle<SwipeGesture> self = this;
  onEnd();
  // Read after `onEnd`, so a listener that resets `position` there prevents the action.
  if (self && std::max(std::abs(position.x), std::abs(position.y)) >= _actionDistance) onAction();
}

}  // namespace cabinet::tk
