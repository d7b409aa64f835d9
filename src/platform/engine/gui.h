#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/singleton.h"
#include "platform/base/vector.h"

namespace cabinet::gfx {
class Canvas;
}

namespace cabinet::engine {

/// Immediate-mode widgets for developers' tools, drawn over everything else. A component lays them
/// out anew in each `OnGui`, in design pixels from the screen's top left:
///
///     gui.Window(_window, "DEBUGGER", true);
///     if (gui.Button({_window.position + Vec2(20, 36), {160, 60}}, "FPS:45")) Expand();
class Gui : public Singleton<Gui> {
 public:
  static constexpr float TITLE_HEIGHT = 32;

  /// The screen's size.
  Vec2 Size() const;

  /// A panel that keeps the pointer from the UI behind it. Its title bar drags it, if it may.
  void Window(Rect& rect, std::string_view title, bool draggable);
  /// Text shrinks to fit its box.
  void Label(const Rect& rect, std::string_view text, Color color = Color::WHITE);
  /// True in the frame in which it is clicked.
  bool Button(const Rect& rect, std::string_view text, Color color = Color::WHITE);
  /// Gives the new state.
  bool Toggle(const Rect& rect, bool isOn, std::string_view text, Color color = Color::WHITE);
  /// Takes typing after a click. True in the frame in which return is pressed in it.
  bool TextField(const Rect& rect, std::string& text);
  /// Until `EndScroll`, widgets are placed from the top left of a content of that height, of which
  /// `view` shows a part. The wheel and the bar at the right change `offset`. They do not nest.
  void BeginScroll(const Rect& view, float contentHeight, float& offset);
  void EndScroll();

  /// These hold for the widgets that follow.
  float fontSize = 30;
  float scrollBarWidth = 60;

  /// Runs every component's `OnGui`, and asks for a new picture when the outcome has changed.
  void Update();
  void Draw(gfx::Canvas& canvas) const;
  /// Whether this frame's pointer events, or its typing, are the widgets' and not the UI's.
  bool HasPointer() const { return _hasPointer; }
  bool HasKeyboard() const { return _focus.has_value(); }

 private:
  struct Item {
    Rect rect, clip;
    Color fill, ink;
    std::string text;
    float fontSize;
    bool isCentered;
    bool operator==(const Item&) const = default;
  };

  Rect Placed(const Rect& rect) const { return {rect.position + _origin, rect.size}; }
  Rect Clip() const { return _view.value_or(Rect{{}, Size()}); }
  bool Covers(const Rect& rect, Vec2 point) const;
  /// Whether the press that is under way, or ends in this frame, began in the rectangle.
  bool IsPressed(const Rect& rect) const;
  bool IsClicked(const Rect& rect) const;
  void Add(const Rect& rect, Color fill, std::string_view text = {}, Color ink = {},
           bool isCentered = false);
  void Type(std::string& text) const;

  std::vector<Item> _items;
  std::optional<Rect> _view;
  Vec2 _origin{};
  Vec2 _pointer{}, _motion{};
  std::optional<Vec2> _press;
  std::optional<Rect> _focus;
  bool _hasPointer = false;
};

}  // namespace cabinet::engine
