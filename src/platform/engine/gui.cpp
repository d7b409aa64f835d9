/*
 * Rebuilds a list of items from the components' widget calls on each Update, and draws that list
 * separately. Update first takes in the pointer, press and focus, then runs the components, whose
 * widgets test the press, change the caller's values and add items. Items hold their screen
 * position and clip, so Draw needs no scroll state. A redraw is asked for when the list differs
 * from the one before.
 */
#include "platform/engine/gui.h"

#include "platform/engine/scenes.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/gfx/text.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"

namespace cabinet::engine {
namespace {

using host::Input;

constexpr Color PANEL = Color::Rgb(0x141B2D, 0.94f), WELL = Color::Rgb(0x0D1322),
                FACE = Color::Rgb(0x2B3757), LIT = Color::Rgb(0x12857B);
constexpr float GAP = 3, PADDING = 8, RADIUS = 8, WHEEL_STEP = 90;

float PixelsPerUnit() {
  const Vec2 scale = Vec2(host::Screen::inst().size) / Vec2(host::DESIGN_SIZE);
  return std::min(scale.x, scale.y);
}

// Bytes of the form 10xxxxxx continue a UTF-8 character, so they go first and then its lead byte:
// "é" loses two bytes.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

Vec2 Gui::Size() const { return Vec2(host::Screen::inst().size) / PixelsPerUnit(); }

void Gui::Window(Rect& rect, std::string_view title, bool draggable) {
  if (draggable && IsPressed({rect.position, {rect.size.x, TITLE_HEIGHT}})) {
    // The outer max wins, so a window larger than the screen sticks to its top left. The press
    // moves by as much as the window did, which keeps it in the title bar for the next frame.
    const Vec2 moved = glm::max(glm::min(rect.position + _motion, Size() - rect.size), 0.f);
    *_press += moved - std::exchange(rect.position, moved);
  }
  // While a press is under way, the place where it began counts, so a drag that enters the window
  // from outside does not become the widgets'.
  if (_press ? IsPressed(rect) : Covers(rect, _pointer)) _hasPointer = true;
  Add(rect, PANEL);
  const float outerSize = std::exchange(fontSize, 20);
  Add({rect.position, {rect.size.x, TITLE_HEIGHT}}, Color::CLEAR, title, Color::WHITE, true);
  fontSize = outerSize;
}

void Gui::Label(const Rect& rect, std::string_view text, Color color) {
  Add(rect, Color::CLEAR, text, color);
}

bool Gui::Button(const Rect& rect, std::string_view text, Color color) {
  Add(rect.Grown(-GAP), IsPressed(rect) ? LIT : FACE, text, color, true);
  return IsClicked(rect);
}

bool Gui::Toggle(const Rect& rect, bool isOn, std::string_view text, Color color) {
  isOn ^= IsClicked(rect);
  Add(rect.Grown(-GAP), isOn ? LIT : WELL, text, color);
  return isOn;
}

bool Gui::TextField(const Rect& rect, std::string& text) {
  // A field is known by its rectangle alone, so one that moves loses the focus.
  if (IsPressed(rect)) _focus = rect;
  const bool hasFocus = _focus == rect;
  if (hasFocus) Type(text);
  Add(rect.Grown(-GAP), WELL, hasFocus ? text + "|" : text, Color::WHITE);
  return hasFocus && Input::inst().GetKeyDown(host::Key::RETURN);
}

void Gui::Type(std::string& text) const {
  for (const host::InputEvent& event : Input::inst().Events()) text += event.text;
  if (Input::inst().GetKeyDown(host::Key::BACKSPACE)) RemoveLastCharacter(text);
}

void Gui::BeginScroll(const Rect& view, float contentHeight, float& offset) {
  const float range = std::max(contentHeight - view.size.y, 0.f);
  if (range > 0) {
    const Rect bar = Rect::Between({view.Max().x - scrollBarWidth, view.position.y}, view.Max());
    // With a view of 400 and content of 1600 the grip is 100 and travels 300, over a range of
    // 1200. A press 200 down the bar centres the grip there and gives (200 - 50) / 300 * 1200 =
    // 600.
    const float grip = std::max(bar.size.y * view.size.y / contentHeight, bar.size.y / 8);
    const float travel = bar.size.y - grip;
    if (IsPressed(bar)) offset = (_pointer.y - bar.position.y - grip / 2) / travel * range;
    for (const host::InputEvent& event : Input::inst().Events()) {
      if (Covers(view, _pointer)) offset += event.wheel * WHEEL_STEP;
    }
    const float top = std::clamp(offset / range, 0.f, 1.f) * travel;
    Add(bar, WELL);
    Add(Rect{bar.position + Vec2(0, top), {bar.size.x, grip}}.Grown(-GAP), FACE);
  }
  offset = std::clamp(offset, 0.f, range);
  // Set after the bar is added, which must not scroll with the content.
  _view = Rect{view.position, view.size - Vec2(range > 0 ? scrollBarWidth : 0, 0)};
  _origin = view.position - Vec2(0, offset);
}

void Gui::EndScroll() {
  _view.reset();
  _origin = {};
}

void Gui::Update() {
  const Input& input = Input::inst();
  const Vec2 raw = input.PointerPosition() / PixelsPerUnit();
  const Vec2 pointer{raw.x, Size().y - raw.y};
  // A new press starts without motion, so a pointer that lands far from its last place drags
  // nothing.
  _motion = input.WasPressed() ? Vec2() : pointer - _pointer;
  _pointer = pointer;
  if (input.WasPressed()) {
    _press = pointer;
    _focus.reset();
  }

  _hasPointer = false;
  const std::vector<Item> before = std::exchange(_items, {});
  Scenes::inst().RunGui(*this);
  // Cleared after the widgets have run, because IsClicked still needs the press in the frame of
  // its release.
  if (!input.IsHeld()) _press.reset();
  if (_items != before) gfx::RequestRedraw();
}

void Gui::Draw(gfx::Canvas& canvas) const {
  for (const Item& item : _items) {
    const gfx::Canvas::Scope scope(canvas);
    canvas.Apply(gfx::Transform::Scaling(Vec2(PixelsPerUnit())));
    canvas.Clip(item.clip);
    canvas.FillRect(item.rect, item.fill, RADIUS);
    if (item.text.empty()) continue;
    const gfx::TextStyle style{item.fontSize,
                               item.isCentered ? gfx::Align::CENTER : gfx::Align::START};
    canvas.Apply(gfx::Transform::Translation(item.rect.position + Vec2(PADDING, 0)));
    canvas.Draw(*gfx::Text::Layout({{item.text}}, style, item.rect.size - Vec2(2 * PADDING, 0)),
                item.ink);
  }
}

bool Gui::Covers(const Rect& rect, Vec2 point) const {
  // The clip counts too, so the scrolled-off part of a widget takes no clicks.
  return Placed(rect).Contains(point) && Clip().Contains(point);
}

bool Gui::IsPressed(const Rect& rect) const { return _press && Covers(rect, *_press); }

bool Gui::IsClicked(const Rect& rect) const {
  return Input::inst().WasReleased() && IsPressed(rect) && Covers(rect, _pointer);
}

void Gui::Add(const Rect& rect, Color fill, std::string_view text, Color ink, bool isCentered) {
  if (!Placed(rect).Overlaps(Clip())) return;
  _items.push_back({Placed(rect), Clip(), fill, ink, std::string(text), fontSize, isCentered});
}

}  // namespace cabinet::engine
