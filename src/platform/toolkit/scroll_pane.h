#pragma once

#include "platform/toolkit/component.h"

namespace cabinet::tk {

/// Scrolls a component's children along one axis, by finger (with inertia) and by wheel.
class ScrollPane : public Tracked {
 public:
  /// `axis` is 0 for across and 1 for up and down.
  ScrollPane(Component& owner, int axis);

  /// At every step, and when the movement has come to rest.
  Event<> onScroll, onScrollEnd;
  /// Whether the player can scroll it.
  bool touchEffect = true;

  int Axis() const { return _axis; }
  /// How far the content has moved out of view, from 0 to `MaxPosition`.
  float Position() const { return _position; }
  float MaxPosition() const;
  void SetPosition(float position, bool animated = false);
  /// Scrolls no further than needed to show the child or, with `first`, puts it first in view.
  void ScrollToView(const Widget* child, bool animated = false, bool first = false);
  bool IsMoving() const;
  /// The room kept after the last child, and around one that is scrolled into view.
  void SetPadding(float padding) { _padding = padding; }

  /// What is added to the children's places.
  Vec2 Shift() const;

  /// The finger's part, by its place along the axis in the owner's units.
  void Grab(float finger);
  void Drag(float finger);
  void Release();
  void ScrollBy(float distance);

 private:
  void Show(float position);
  void Glide(float position, float seconds);

  Component& _owner;
  int _axis;
  float _position = 0, _padding = 0;
  float _grabbed = 0, _velocity = 0, _goal = 0;
  double _draggedAt = 0;
  Handle<Tween> _glide;
};

/// Shows by its child "grip" which part of a scroll pane is in view, and scrolls it when dragged.
/// In a package, `for` names the scrolling sibling.
class ScrollBar : public Component {
 public:
  ScrollBar();
  void Attach(Component& scrolling);

 private:
  void Show();
  void OnTouch(TouchEvent& touch);

  Handle<Component> _scrolling;
};

}  // namespace cabinet::tk
