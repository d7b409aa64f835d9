#pragma once

#include <vector>

#include "platform/toolkit/widget.h"

namespace cabinet::tk {

class Button;

/// Turns the one finger's way over the stage into widgets' events, presses, scrolls and drags.
class TouchRouter {
 public:
  void Begin(Vec2 point);
  void Move(Vec2 point);
  void End(Vec2 point);

  bool IsDown() const { return _isDown; }
  Vec2 Position() const { return _position; }

 private:
  /// A widget and its ancestors, innermost first.
  using Chain = std::vector<Handle<Widget>>;

  Chain ChainUnderFinger() const;
  /// Gives how many of the chain heard it.
  std::size_t Send(Event<TouchEvent&> Widget::*event, const Chain& chain) const;
  void RollTo(const Chain& chain);
  void TryToScrollOrDrag();
  void MoveDragged();
  void CancelClick();

  bool _isDown = false, _mayClick = false, _isScrolling = false;
  Vec2 _start{}, _position{}, _dragCorner{};
  Chain _begun, _over;
  Handle<Button> _pressed;
  Handle<Component> _scrolled;
  Handle<Widget> _dragged;
};

}  // namespace cabinet::tk
