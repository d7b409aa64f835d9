/*
 * Follows one finger from Begin through Move to End. Begin records the chain of widgets under it,
 * presses the innermost button and cuts the chain where a handler stopped the event; that shorter
 * chain hears the rest of the touch. Move settles whether the touch becomes a drag or a scroll,
 * either of which rules out a click. End releases what is held, and clicks only if nothing has
 * cancelled it. Widgets are kept by handle and checked before use, as handlers may dispose of them
 * on the way.
 */
#include "platform/toolkit/touch_router.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/toolkit/button.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/window.h"

namespace cabinet::tk {
namespace {

// How far the finger goes before it is a drag, a scroll, and no click any more.
constexpr float DRAG_DISTANCE = 4;
constexpr float SCROLL_DISTANCE = 12;
constexpr float CLICK_DISTANCE = 50;

using Chain = std::vector<Handle<Widget>>;

bool IsAlive(const Widget* widget) { return widget && !widget->IsDisposed(); }

/// Those of the chain that are also in the other or, with `shared` off, that are not.
Chain Filter(Chain chain, const Chain& other, bool shared) {
  // Erases where being found differs from `shared`; the order of the rest, innermost first, is
  // kept.
  std::erase_if(chain, [&](const Widget* widget) {
    return (std::ranges::find(other, widget, &Handle<Widget>::Get) != other.end()) != shared;
  });
  return chain;
}

template <class T>
T* Innermost(const Chain& chain, auto qualifies) {
  for (Widget* widget : chain) {
    auto* typed = dynamic_cast<T*>(widget);
    if (IsAlive(typed) && qualifies(*typed)) return typed;
  }
  return nullptr;
}

template <class T>
T* Innermost(const Chain& chain) {
  return Innermost<T>(chain, [](const T&) { return true; });
}

// The component must have a scroll pane.
float AlongScroll(const Component& scrolled, Vec2 point) {
  return scrolled.GlobalToLocal(point)[scrolled.Scroll()->Axis()];
}

}  // namespace

Chain TouchRouter::ChainUnderFinger() const {
  Chain chain;
  for (Widget* w = Stage::inst().HitTest(_position); w; w = w->Parent()) chain.emplace_back(w);
  return chain;
}

// The count includes the widget that stopped the event: if the second of four stops it, the result
// is 2. Disposed widgets are skipped but counted.
std::size_t TouchRouter::Send(Event<TouchEvent&> Widget::*event, const Chain& chain) const {
  TouchEvent touch{.position = _position, .target = chain.empty() ? nullptr : chain[0].Get()};
  std::size_t heard = 0;
  for (; heard < chain.size() && !touch.stopped; ++heard) {
    touch.sender = chain[heard];
    if (IsAlive(touch.sender)) (touch.sender->*event)(touch);
  }
  return heard;
}

void TouchRouter::RollTo(const Chain& chain) {
  // Replaced before the events go out, so a handler that leads back here compares with the new
  // chain. Widgets in both chains hear nothing.
  const Chain before = std::exchange(_over, chain);
  Send(&Widget::onRollOut, Filter(before, chain, false));
  Send(&Widget::onRollOver, Filter(chain, before, false));
}

void TouchRouter::Begin(Vec2 point) {
  // A new touch without an end to the last one first ends that one where it was, without a click.
  if (_isDown) {
    CancelClick();
    End(_position);
  }
  _isDown = _mayClick = true;
  _start = _position = point;
  const Chain chain = ChainUnderFinger();

  // Null when no text input is under the finger, so a touch elsewhere takes the focus away.
  Stage::inst().SetFocus(Innermost<TextInput>(chain));
  if (auto* window = Innermost<Window>(chain); window && window->bringToFrontOnClick) {
    window->BringToFront();
  }
  _pressed = Innermost<Button>(chain);
  if (_pressed) _pressed->SetPressed(true);

  RollTo(chain);
  _begun = chain;
  _begun.resize(Send(&Widget::onTouchBegin, chain));

  // A touch on a list that is still coasting stops it, and is no tap.
  _scrolled = Innermost<Component>(_begun, [](const Component& component) {
    const ScrollPane* pane = component.Scroll();
    return pane && pane->touchEffect && pane->MaxPosition() > 0;
  });
  _isScrolling = _scrolled && _scrolled->Scroll()->IsMoving();
  if (_isScrolling) {
    _scrolled->Scroll()->Grab(AlongScroll(*_scrolled, point));
    CancelClick();
  }
}

void TouchRouter::Move(Vec2 point) {
  // While the finger is up, only the position is kept.
  if (std::exchange(_position, point) == point || !_isDown) return;
  if (glm::distance(point, _start) > CLICK_DISTANCE) CancelClick();
  if (!_isScrolling && !_dragged) TryToScrollOrDrag();
  if (_isScrolling && IsAlive(_scrolled)) _scrolled->Scroll()->Drag(AlongScroll(*_scrolled, point));
  if (IsAlive(_dragged) && _dragged->IsDraggable()) MoveDragged();
  RollTo(ChainUnderFinger());
  Send(&Widget::onTouchMove, _begun);
}

void TouchRouter::TryToScrollOrDrag() {
  // A draggable widget anywhere in the chain comes before scrolling, even while the finger hasn't
  // gone far enough to drag it.
  if (Widget* draggable = Innermost<Widget>(_begun, std::mem_fn(&Widget::IsDraggable))) {
    if (glm::distance(_position, _start) < DRAG_DISTANCE) return;
    CancelClick();
    _dragged = draggable;
    _dragCorner = draggable->GlobalBox().position;
    Send(&Widget::onDragStart, {_dragged});
  } else if (IsAlive(_scrolled)) {
    const float way = AlongScroll(*_scrolled, _position) - AlongScroll(*_scrolled, _start);
    if (std::abs(way) < SCROLL_DISTANCE) return;
    CancelClick();
    _isScrolling = true;
    // Grabs at the threshold instead of the start, so that the content doesn't jump: after a way
    // of 15, only 3 count.
    _scrolled->Scroll()->Grab(AlongScroll(*_scrolled, _start) +
                              std::copysign(SCROLL_DISTANCE, way));
  }
}

void TouchRouter::MoveDragged() {
  const Component* parent = _dragged->Parent();
  if (!parent) return;
  const Rect box = _dragged->GlobalBox();
  // Reckoned from where the drag began, so being held at the bounds adds up no error.
  Vec2 corner = _dragCorner + _position - _start;
  if (const auto& bounds = _dragged->dragBounds) {
    // The lower bound is applied last and wins when the box is larger than its bounds.
    corner = glm::max(glm::min(corner, bounds->Max() - box.size), bounds->position);
  }
  // Moves by the difference of two points in the parent's space, which holds whether the position
  // means the corner or the pivot.
  _dragged->SetPosition(_dragged->Position() + parent->GlobalToLocal(corner) -
                        parent->GlobalToLocal(box.position));
  Send(&Widget::onDragMove, {_dragged});
}

void TouchRouter::End(Vec2 point) {
  // The last stretch still counts towards a drag, a scroll or the loss of the click.
  Move(point);
  if (!std::exchange(_isDown, false)) return;
  const Chain begun = std::exchange(_begun, {}), under = ChainUnderFinger();

  if (_pressed) std::exchange(_pressed, nullptr)->SetPressed(false);
  if (std::exchange(_isScrolling, false) && IsAlive(_scrolled)) _scrolled->Scroll()->Release();
  Send(&Widget::onDragEnd, {std::exchange(_dragged, nullptr)});
  Send(&Widget::onTouchEnd, begun);
  // Widgets the finger has come to since, or that didn't hear the start, are told of the end too.
  Send(&Widget::onTouchEnd, Filter(under, begun, false));
  RollTo({});

  if (!_mayClick) return;
  // Pressing one widget and letting go over its sibling clicks only the ancestors they share.
  const Chain clicked = Filter(begun, under, true);
  if (auto* button = Innermost<Button>(clicked)) button->Activate();
  Send(&Widget::onClick, clicked);
}

void TouchRouter::CancelClick() {
  _mayClick = false;
  if (_pressed) std::exchange(_pressed, nullptr)->SetPressed(false);
}

}  // namespace cabinet::tk
