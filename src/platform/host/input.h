#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/base/singleton.h"
#include "platform/base/vector.h"

namespace cabinet::host {

/// `ESCAPE` is the back key. The digits are in order, and include the keypad's.
enum class Key {
  NONE,
  ESCAPE,
  RETURN,
  BACKSPACE,
  KEYPAD_MINUS,
  DIGIT_0,
  DIGIT_1,
  DIGIT_2,
  DIGIT_3,
  DIGIT_4,
  DIGIT_5,
  DIGIT_6,
  DIGIT_7,
  DIGIT_8,
  DIGIT_9,
};

constexpr Key DigitKey(int digit) {
  return static_cast<Key>(static_cast<int>(Key::DIGIT_0) + digit);
}

struct InputEvent {
  enum class Type { PRESS, MOVE, RELEASE, WHEEL, KEY, TEXT };

  Type type;
  /// Of the pointer, in screen pixels from the top left.
  Vec2 position{};
  /// Notches; positive scrolls down.
  float wheel = 0;
  Key key = Key::NONE;
  std::string text;
};

/// The pointer (the left mouse button or the first finger) and the keys, frame by frame. A frame
/// takes at most one press, release or key, so that none is missed however quickly they follow one
/// another; the rest wait for the next frames.
class Input : public Singleton<Input> {
 public:
  void Push(InputEvent event) { _waiting.push_back(std::move(event)); }
  /// Takes this frame's events from those pushed. The frame loop calls it.
  void BeginFrame();
  const std::vector<InputEvent>& Events() const { return _events; }

  /// Whether the key went down in this frame.
  bool GetKeyDown(Key key) const;
  bool WasPressed() const { return Has(InputEvent::Type::PRESS); }
  bool WasReleased() const { return Has(InputEvent::Type::RELEASE); }
  bool IsHeld() const { return _isHeld; }
  /// In screen pixels from the bottom left, as cameras take it.
  Vec2 PointerPosition() const;

 private:
  bool Has(InputEvent::Type type) const;

  std::deque<InputEvent> _waiting;
  std::vector<InputEvent> _events;
  Vec2 _position{};
  bool _isHeld = false;
};

}  // namespace cabinet::host
