/*
 * Shows text from a cached layout, and builds a one-line editor on top of it. Changes to text or
 * style end in `Reflow`, which drops the layout and fits the field to the text if asked; `Layout`
 * builds it again on demand from `Spans`. The input supplies its own spans and adds focus, a
 * prompt and a selection that is either all of the text or nothing.
 */
#include "platform/toolkit/text_field.h"

#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/toolkit/config.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {

void TextField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Reflow();
}

void TextField::SetColor(gfx::Paint color) {
  // Colour does not affect the layout, so a redraw is enough.
  if (std::exchange(_color, color) != color) Invalidate();
}

void TextField::SetFontSize(float size) {
  _style.size = size;
  Reflow();
}

void TextField::SetFilter(Filter filter) {
  _filter = std::move(filter);
  Invalidate();
}

std::vector<gfx::TextSpan> TextField::Spans() const {
  return ReadRichText(Config::inst().markupParser->Parse(_text));
}

const gfx::Text& TextField::Layout() const {
  // Markup may name palette colours.
  const int version = gfx::Palette::inst().Version();
  // The exchange comes first so that the version is noted even when the layout is missing anyway;
  // otherwise the next call would lay out a second time.
  if (std::exchange(_paletteVersion, version) != version || !_layout) {
    // The side that the text decides is passed as 0, so the field's present size has no say in it.
    const Vec2 box(_autoSize == AutoSize::WIDTH ? 0 : Width(),
                   _autoSize == AutoSize::HEIGHT ? 0 : Height());
    _layout = gfx::Text::Layout(Spans(), _style, box);
  }
  return *_layout;
}

void TextField::Reflow() {
  _layout.reset();
  Invalidate();
  if (_autoSize == AutoSize::HEIGHT) SetHeight(Layout().Block().size.y);
  if (_autoSize == AutoSize::WIDTH) {
    // The side or the middle that the text is aligned to stays where it is.
    const float width = Layout().Block().size.x;
    // Must come before `SetWidth`, as it needs the old width. When 100 shrinks to 60, text aligned
    // left (0) moves by 0, centred (1) by 20 and right (2) by 40.
    SetX(X() + (Width() - width) * static_cast<float>(_style.align) / 2);
    SetWidth(width);
  }
}

void TextField::OnResized(Vec2) { Reflow(); }

void TextField::OnDraw(gfx::Canvas& canvas) {
  if (_text.empty()) return;
  // A filter takes over the drawing altogether.
  if (_filter) return _filter(canvas, Layout(), _color.Resolve());
  canvas.Draw(Layout(), _color.Resolve());
}

bool TextField::SetProperty(const Property& property) {
  const std::string_view key = property.name;
  if (key == "text") {
    // Written straight to the field, as the shared `Reflow` at the end does what `SetText` would.
    _text = property.Translated();
  } else if (key == "font") {
    _style.size = property.Number();
  } else if (key == "color") {
    _color = property.Paint();
  } else if (key == "align") {
    _style.align = static_cast<gfx::Align>(property.Choice({"left", "center", "right"}));
  } else if (key == "valign") {
    _style.verticalAlign = static_cast<gfx::Align>(property.Choice({"top", "middle", "bottom"}));
  } else if (key == "wrap") {
    _style.wrap = property.Flag();
  } else if (key == "autoSize") {
    _autoSize = static_cast<AutoSize>(property.Choice({"none", "width", "height"}));
  } else {
    return Widget::SetProperty(property);
  }
  Reflow();
  return true;
}

TextInput::TextInput() {
  SetOpaque(true);
  SetProperty({"wrap", "false"});
}

void TextInput::Type(std::string_view text) {
  // With everything selected, the typed text replaces the old.
  SetText((std::exchange(_allSelected, false) ? "" : Text()) + std::string(text));
  // `SetText` does nothing when the same text is typed over itself, yet the selection's shade has
  // to go.
  Invalidate();
  onChanged();
}

void TextInput::Erase() {
  std::string text = std::exchange(_allSelected, false) ? "" : Text();
  // In UTF-8, the bytes after a character's first have the form 10xxxxxx. For "é", C3 A9, the loop
  // drops A9 and the line after it C3, so no broken character stays behind.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  SetText(std::move(text));
  onChanged();
}

void TextInput::SetFocused(bool focused) {
  _focused = _allSelected = focused;
  // The focus decides whether an empty input shows its prompt, so the layout changes with it.
  Reflow();
  if (!focused) onFocusOut();
}

std::vector<gfx::TextSpan> TextInput::Spans() const {
  // One plain span without the markup parser, so typed markup appears as it was typed.
  return {{Text().empty() && !_focused ? _prompt : Text()}};
}

void TextInput::OnDraw(gfx::Canvas& canvas) {
  const cabinet::Color ink = Color().Resolve();
  const Rect block = Layout().Block();
  // A shade behind the text stands for the selection; otherwise a focused input gets a caret 2
  // units wide, just after the text's right edge.
  if (_focused && _allSelected && !Text().empty()) {
    canvas.FillRect(block.Grown(2), ink.WithAlpha(0.18f), 4);
  } else if (_focused) {
    canvas.FillRect({{block.Max().x + 1, block.position.y}, {2, block.size.y}}, ink);
  }
  canvas.Draw(Layout(), Text().empty() ? ink.WithAlpha(0.4f) : ink);
}

bool TextInput::SetProperty(const Property& property) {
  if (property.name != "prompt") return TextField::SetProperty(property);
  _prompt = property.Translated();
  Reflow();
  return true;
}

}  // namespace cabinet::tk
