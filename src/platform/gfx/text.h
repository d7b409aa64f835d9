#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/sprite.h"

namespace cabinet::gfx {

enum class Align { START, CENTER, END };

struct TextStyle {
  float size = 26;
  Align align = Align::CENTER;
  Align verticalAlign = Align::CENTER;
  /// Whether lines may break where the text has no line break.
  bool wrap = true;
  bool operator==(const TextStyle&) const = default;
};

/// A run of text in one colour: its own, or else the one that the whole text is drawn with.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
};

/// Sets which way paragraphs run and, by a code such as "ja" or "zh_TW", which forms Han
/// characters take. It holds for text laid out afterwards.
void SetTextDirection(bool rightToLeft);
void SetTextLanguage(std::string_view code);
bool IsTextRightToLeft();

/// Shaped text in the app's typeface, placed in a box whose corner is (0, 0). It wraps and then
/// shrinks until it fits; it is never cut.
class Text final : public Sprite {
 public:
  /// A side of 0 leaves the box unbounded that way. Equal texts share one layout.
  static std::shared_ptr<const Text> Layout(const std::vector<TextSpan>& spans,
                                            const TextStyle& style, Vec2 box);
  ~Text() override;

  /// The block that the lines take up.
  Rect Block() const { return _block; }
  /// The size that it was set in, after shrinking.
  float FontSize() const { return _fontSize; }
  /// Whether some character has no glyph in any of the fonts.
  bool HasMissingGlyphs() const;

  Rect Bounds() const override;
  std::uint64_t Identity() const override { return _identity; }
  void Render(Picture& picture, const Transform& toPixels, Color color) const override;

 private:
  struct Lines;
  Text(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box);

  std::unique_ptr<Lines> _lines;
  /// Of the lines within the block.
  Align _align;
  float _fontSize;
  Rect _block;
  std::uint64_t _identity = NewIdentity();
};

}  // namespace cabinet::gfx
