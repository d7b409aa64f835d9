#pragma once

#include <memory>
#include <string>

#include "platform/gfx/palette.h"
#include "platform/gfx/text.h"
#include "platform/toolkit/widget.h"

namespace cabinet::tk {

/// Text, with markup, that wraps and shrinks to fit its box.
class TextField : public Widget {
 public:
  /// Which side of the box follows the text instead.
  enum class AutoSize { NONE, WIDTH, HEIGHT };

  std::string Text() const override { return _text; }
  void SetText(std::string text);
  void SetColor(gfx::Paint color);
  const gfx::Paint& Color() const { return _color; }
  void SetFontSize(float size);

  /// The text as it is set in the box.
  const gfx::Text& Layout() const;

  /// Draws the glyphs some other way, such as through a texture; empty for the plain way.
  using Filter = Delegate<void(gfx::Canvas&, const gfx::Text&, cabinet::Color)>;
  void SetFilter(Filter filter);

  bool SetProperty(const Property& property) override;

 protected:
  void OnDraw(gfx::Canvas& canvas) override;
  void OnResized(Vec2 change) override;
  virtual std::vector<gfx::TextSpan> Spans() const;
  void Reflow();

 private:
  std::string _text;
  gfx::TextStyle _style;
  gfx::Paint _color = "ink";
  AutoSize _autoSize = AutoSize::NONE;
  Filter _filter;
  mutable std::shared_ptr<const gfx::Text> _layout;
  mutable int _paletteVersion = 0;
};

/// One line of plain text that the player types. A touch gives it the keyboard and selects all of
/// it, so that typing replaces it.
class TextInput : public TextField {
 public:
  TextInput();

  /// After the player's edits only.
  Event<> onChanged, onSubmit;
  /// It has lost the keyboard, to the return key or to a touch elsewhere.
  Event<> onFocusOut;

  void Type(std::string_view text);
  void Erase();
  void SetFocused(bool focused);

  bool SetProperty(const Property& property) override;

 protected:
  void OnDraw(gfx::Canvas& canvas) override;
  std::vector<gfx::TextSpan> Spans() const override;

 private:
  std::string _prompt;
  bool _focused = false, _allSelected = false;
};

}  // namespace cabinet::tk
