/*
 * Moves waiting events into the frame, up to and including the first press, release or key, and
 * updates the pointer as it goes. Since such an event ends the frame, `Has` need only look at the
 * last one.
 */
#include "platform/host/input.h"

#include "platform/host/screen.h"

namespace cabinet::host {

void Input::BeginFrame() {
  using enum InputEvent::Type;
  _events.clear();
  while (!_waiting.empty()) {
    const InputEvent& event = _events.emplace_back(std::move(_waiting.front()));
    _waiting.pop_front();
    if (event.type != KEY && event.type != TEXT) _position = event.position;
    if (event.type == PRESS || event.type == RELEASE) _isHeld = event.type == PRESS;
    if (event.type == PRESS || event.type == RELEASE || event.type == KEY) break;
  }
}

bool Input::GetKeyDown(Key key) const {
  return Has(InputEvent::Type::KEY) && _events.back().key == key;
}

Vec2 Input::PointerPosition() const {
  // Flips y: on a screen 1080 high, 100 becomes 980.
  return {_position.x, static_cast<float>(Screen::inst().size.y) - _position.y};
}

bool Input::Has(InputEvent::Type type) const {
  return !_events.empty() && _events.back().type == type;
}

}  // namespace cabinet::host
