/*
 * Moves a component's children along one axis by a single number, `_position`, which `Shift` turns
 * into an offset. A finger goes through `Grab`, `Drag` and `Release` in that order; `Drag`
 * measures the speed from which `Release` works out a glide. Jumps, drags and steps of a glide all
 * pass through `Show`, which redraws the owner and raises `onScroll`. The scroll bar listens to
 * that event to place its grip, and turns touches back into positions.
 */
#include "platform/toolkit/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/stage.h"
#include "platform/tween/tween.h"

namespace cabinet::tk {
namespace {

/// The share of the finger's way that the content follows beyond its ends.
constexpr float OVERSCROLL = 0.35f;
// Also the shortest time that a released pane glides.
constexpr float SETTLE_SECONDS = 0.3f;
/// A fling coasts for as far as the finger would have gone in this time.
constexpr float COAST_SECONDS = 0.3f;
/// A finger that has rested this long flings nothing.
constexpr double REST_SECONDS = 0.08;

}  // namespace

ScrollPane::ScrollPane(Component& owner, int axis) : _owner(owner), _axis(axis) {}

float ScrollPane::MaxPosition() const {
  float end = 0;
  for (const Widget* child : _owner.Children()) {
    // Worked out anew at each call, so children may come, go or grow freely. A last child that
    // ends at 900, with a padding of 10 in a view of 600, gives 310.
    if (child->IsShown()) end = std::max(end, child->Box().Max()[_axis] + _padding);
  }
  return std::max(end - _owner.Size()[_axis], 0.f);
}

void ScrollPane::SetPosition(float position, bool animated) {
  position = std::clamp(position, 0.f, MaxPosition());
  if (animated) return Glide(position, SETTLE_SECONDS);
  // A glide left running would overwrite the new position at its next step.
  KillTween(_glide);
  Show(position);
}

void ScrollPane::ScrollToView(const Widget* child, bool animated, bool first) {
  if (!child) return;
  // Going through global space lets the child lie deeper than the owner's own children. The box
  // includes the present scroll, which is why `Shift` is taken off again below.
  const Rect box = (_owner.ToGlobal().Inverse().value_or(gfx::Transform()) * child->ToGlobal())
                       .Bounds({{}, child->Size()});
  const float start = box.position[_axis] - Shift()[_axis] - _padding;
  const float end = start + box.size[_axis] + 2 * _padding - _owner.Size()[_axis];
  // `start` puts the child's beginning at the view's, `end` its end at the view's end. In a view
  // of 100 at position 0 without padding, a child from 150 to 170 gives 150 and 70, so the pane
  // goes to 70. A child longer than the view shows its beginning.
  SetPosition(first ? start : std::min(start, std::max(end, _position)), animated);
}

bool ScrollPane::IsMoving() const { return IsPlaying(_glide); }

Vec2 ScrollPane::Shift() const {
  // On whole pixels, so that the content moves as one.
  const float scale = Stage::inst().ContentScale();
  Vec2 shift{};
  shift[_axis] = -std::round(_position * scale) / scale;
  return shift;
}

void ScrollPane::Grab(float finger) {
  KillTween(_glide);
  const float inside = std::clamp(_position, 0.f, MaxPosition());
  // Undoes the damping of `Drag`, so that content caught beyond an end does not jump: 35 units
  // past it count as 35 / 0.35 = 100 units of the finger's way, which `Drag` turns into 35 again.
  _grabbed = inside + (_position - inside) / OVERSCROLL + finger;
  _velocity = 0;
  _draggedAt = Stage::inst().Time();
}

void ScrollPane::Drag(float finger) {
  const float wanted = _grabbed - finger;
  const float inside = std::clamp(wanted, 0.f, MaxPosition());
  const float position = inside + (wanted - inside) * OVERSCROLL;
  // Stage time stands still between updates, so a second move in the same frame has no elapsed
  // time to divide by. Otherwise the newest speed counts for 60 percent, which evens out jitter.
  if (const double elapsed = Stage::inst().Time() - _draggedAt; elapsed > 0) {
    _velocity = std::lerp(_velocity, (position - _position) / static_cast<float>(elapsed), 0.6f);
    _draggedAt += elapsed;
  }
  Show(position);
}

void ScrollPane::Release() {
  if (Stage::inst().Time() - _draggedAt > REST_SECONDS) _velocity = 0;
  const float goal = std::clamp(_position + _velocity * COAST_SECONDS, 0.f, MaxPosition());
  // Without a way to go there is no glide to report the end.
  if (goal == _position) return onScrollEnd();
  // The ease leaves at three times its mean speed, which is then the finger's.
  const float coast = _velocity != 0 ? 3 * (goal - _position) / _velocity : 0;
  Glide(goal, std::clamp(coast, SETTLE_SECONDS, 3 * COAST_SECONDS));
}

void ScrollPane::ScrollBy(float distance) {
  // Counts from the goal of a running glide, so that quick wheel notches add up: two of 110 go 220
  // in all.
  SetPosition((IsMoving() ? _goal : _position) + distance, true);
}

void ScrollPane::Show(float position) {
  if (std::exchange(_position, position) == position) return;
  _owner.Invalidate();
  onScroll();
}

void ScrollPane::Glide(float position, float seconds) {
  KillTween(_glide);
  _goal = position;
  _glide = TweenValue(&_owner, _position, position, seconds, [this](float shown) { Show(shown); })
               ->SetEase(Ease::CUBIC_OUT)
               ->OnComplete({this, [this] { onScrollEnd(); }});
}

ScrollBar::ScrollBar() {
  onTouchBegin.Add({this, &ScrollBar::OnTouch});
  onTouchMove.Add({this, &ScrollBar::OnTouch});
  onAddedToStage.Add({this, &ScrollBar::Show});
}

void ScrollBar::Attach(Component& scrolling) {
  if (!scrolling.Scroll()) return;
  _scrolling = &scrolling;
  scrolling.Scroll()->onScroll.Add({this, &ScrollBar::Show});
  Show();
}

void ScrollBar::Show() {
  Widget* grip = FindChild("grip");
  if (!_scrolling || !grip) return;
  const ScrollPane& pane = *_scrolling->Scroll();
  const int axis = pane.Axis();
  const float view = _scrolling->Size()[axis];
  // Maps the whole content to the bar's length. A view of 300 with a maximum of 700 on a bar of
  // 200 gives 0.2: the grip is 60 long, and at position 350 it starts at 70.
  const float scale = Size()[axis] / std::max(view + pane.MaxPosition(), 1.f);
  Rect box = grip->Box();
  // Clamped because a drag beyond an end would push the grip out of the bar.
  box.position[axis] = std::clamp(pane.Position(), 0.f, pane.MaxPosition()) * scale;
  box.size[axis] = view * scale;
  grip->SetSize(box.size);
  grip->SetCorner(box.position);
}

void ScrollBar::OnTouch(TouchEvent& touch) {
  if (!_scrolling) return;
  ScrollPane& pane = *_scrolling->Scroll();
  const int axis = pane.Axis();
  const float view = _scrolling->Size()[axis];
  const float share = GlobalToLocal(touch.position)[axis] / std::max(Size()[axis], 1.f);
  // Puts the touched place of the content in the middle of the view: halfway along 1000 with a
  // view of 300 gives 350. Near the ends `SetPosition` clamps the result.
  pane.SetPosition(share * (view + pane.MaxPosition()) - view / 2);
}

}  // namespace cabinet::tk
