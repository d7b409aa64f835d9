/*
 * Lays out text with Pango and draws it with cairo. `Text::Layout` looks for a finished text in a
 * shared cache, and otherwise the constructor fills a Pango layout and shrinks the font until the
 * text fits its box. Shaping happens at one fixed size, so widths are kept in ems and multiplied
 * by the font size. Direction and language are global settings that a layout reads when it is
 * made, so they should be set before it.
 */
#include "platform/gfx/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/base/format.h"
#include "platform/base/singleton.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/fonts.h"

#ifdef __SANITIZE_THREAD__
// Pango matches fonts on a thread of its own and hands the match back through code that is not
// built for the thread sanitizer, which cannot see that the two are ordered.
extern "C" const char* __tsan_default_suppressions() {
  return "race:libfontconfig.so\nrace:libglib-2.0.so\nrace:libpango-1.0.so\n";
}
#endif

namespace cabinet::gfx {
namespace {

// Lines are spaced and centred by the font size alone, whatever fonts they fall back to.
constexpr float LINE_HEIGHT = 1.28f;
constexpr float CAPITAL_HEIGHT = 0.7f;
constexpr float SMALLEST_SIZE = 6;
constexpr std::size_t CACHED_LAYOUTS = 512;

/// Every text is shaped at this size and drawn scaled, so that each font is opened only once.
constexpr float SHAPED_SIZE = 64;
// 64 × 1024 = 65,536 Pango units.
constexpr float UNITS_PER_EM = SHAPED_SIZE * PANGO_SCALE;

// The settings and the layouts made under them. `hanForms` is a view, so it may only point at text
// that lasts, such as the literals used here.
struct Typesetting {
  bool rightToLeft = false;
  std::string_view hanForms = "SC";
  std::unordered_map<std::string, std::shared_ptr<const Text>> layouts;
};

// Turns 0, 1 or 2 into 0, 0.5 or 1: the part of the spare room that goes before the text.
float Share(Align align) { return static_cast<float>(align) / 2; }

// Any byte above 127 counts as a letter, so all text beyond ASCII does, symbols included.
bool HasLetters(const TextSpan& span) {
  return std::ranges::any_of(span.text, [](char c) { return c & 0x80 || g_ascii_isalpha(c); });
}

/// Korean has spaces between its words, but would be broken after any syllable.
void KeepWordsWhole(std::string_view text, PangoAttrList* attributes) {
  // "ab cd" gives the ranges 0–2 and 3–5. The space is in neither, so a line can still break
  // there.
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = std::min(text.find_first_of(" \n", start), text.size());
    auto* word = pango_attr_allow_breaks_new(false);
    word->start_index = static_cast<guint>(start);
    word->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attributes, word);
  }
}

// Joins the spans into one text, with the colours as attributes over byte ranges of it.
void Fill(PangoLayout* layout, const std::vector<TextSpan>& spans, const Typesetting& typesetting) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  // A leading mark sets the direction. Figures alone, such as "3 / 40", always run left to right.
  std::string text =
      typesetting.rightToLeft && std::ranges::any_of(spans, HasLetters) ? "\u200F" : "";
  for (const auto& [run, color] : spans) {
    // Counted in the joined text, so it includes the direction mark, which takes three bytes.
    const auto start = static_cast<guint>(text.size());
    // Repairing bad UTF-8 can change the length, so the end of the range is measured afterwards,
    // from the joined text.
    text += Owned<gchar, g_free>(g_utf8_make_valid(run.c_str(), -1)).get();
    if (!color) continue;
    const auto channel = [](float value) { return static_cast<guint16>(value * 65535); };
    auto* ink = pango_attr_foreground_new(channel(color->r), channel(color->g), channel(color->b));
    ink->start_index = start;
    ink->end_index = static_cast<guint>(text.size());
    pango_attr_list_insert(attributes.get(), ink);
  }
  // Has to wait until the text is whole, since it marks words by their place in it.
  if (typesetting.hanForms == "KR") KeepWordsWhole(text, attributes.get());
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_layout_set_attributes(layout, attributes.get());
}

// The families are in order of preference. The last one decides which regional shapes Han
// characters take.
void SetFont(PangoLayout* layout, std::string_view hanForms) {
  const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  const std::string families = fmt::format("Quicksand,Noto Sans,Noto Sans CJK {}", hanForms);
  pango_font_description_set_family(font.get(), families.c_str());
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font.get(), UNITS_PER_EM);
  pango_layout_set_font_description(layout, font.get());
}

}  // namespace

// The shaped lines, measured in ems so that the results hold for whatever font size is tried.
struct Text::Lines {
  int Count() const { return pango_layout_get_line_count(layout.get()); }
  PangoLayoutLine* operator[](int i) const {
    return pango_layout_get_line_readonly(layout.get(), i);
  }

  /// In ems.
  float Width(int line) const {
    PangoRectangle extents;
    // Asks for the logical extents, which follow the advance of the glyphs and not their ink.
    pango_layout_line_get_extents((*this)[line], nullptr, &extents);
    return static_cast<float>(extents.width) / UNITS_PER_EM;
  }

  Vec2 Size() const {
    float width = 0;
    for (int line = 0; line < Count(); ++line) width = std::max(width, Width(line));
    return {width, static_cast<float>(Count()) * LINE_HEIGHT};
  }

  Owned<PangoLayout, g_object_unref> layout{pango_layout_new(FontContext())};
};

// The cache key does not hold the direction, so older layouts have to go. The same is true of the
// language below.
void SetTextDirection(bool rightToLeft) {
  Instance<Typesetting>().rightToLeft = rightToLeft;
  Instance<Typesetting>().layouts.clear();
}

// Japanese and Korean match by prefix, but Traditional Chinese only as exactly "zh_TW". Any other
// code gets the simplified forms.
void SetTextLanguage(std::string_view code) {
  Instance<Typesetting>().hanForms = code.starts_with("ja")   ? "JP"
                                     : code.starts_with("ko") ? "KR"
                                     : code == "zh_TW"        ? "TC"
                                                              : "SC";
  Instance<Typesetting>().layouts.clear();
}

bool IsTextRightToLeft() { return Instance<Typesetting>().rightToLeft; }

std::shared_ptr<const Text> Text::Layout(const std::vector<TextSpan>& spans, const TextStyle& style,
                                         Vec2 box) {
  // Whatever a layout depends on, apart from the global settings, must be part of this key, or
  // different texts would share one layout.
  std::string key = fmt::format("{} {} {} {} {} {}", style.size, Share(style.align),
                                Share(style.verticalAlign), style.wrap, box.x, box.y);
  for (const auto& [text, color] : spans)
    key += fmt::format("\1{} {}", color ? color->Pack() : 0, text);

  auto& layouts = Instance<Typesetting>().layouts;
  // Empties the whole cache at once. Texts already handed out live on with their holders. It must
  // come before the reference below is taken, which clearing would leave dangling.
  if (layouts.size() > CACHED_LAYOUTS) layouts.clear();
  auto& layout = layouts[key];
  if (!layout) layout.reset(new Text(spans, style, box));
  return layout;
}

Text::Text(const std::vector<TextSpan>& spans, const TextStyle& style, Vec2 box)
    : _lines(new Lines), _align(style.align), _fontSize(style.size) {
  const Typesetting& typesetting = Instance<Typesetting>();
  PangoLayout* layout = _lines->layout.get();
  SetFont(layout, typesetting.hanForms);
  Fill(layout, spans, typesetting);
  // The block keeps its side of the box, but its lines begin where the reader does.
  if (typesetting.rightToLeft && _align == Align::START) _align = Align::END;

  // Measures the text at the current font size. The loop below shrinks that by 5% a time until
  // this succeeds or the size is no longer above the smallest.
  const auto fits = [&] {
    if (style.wrap && box.x > 0) {
      // The shaping size is fixed, so a smaller font is a wider line in ems: a box of 320 is 10
      // ems at size 32 and 20 at size 16. The limit of 10,000 ems keeps the product within an
      // `int`.
      pango_layout_set_width(layout,
                             static_cast<int>(std::min(box.x / _fontSize, 1e4f) * UNITS_PER_EM));
    }
    // Set on each try. The loop measures before it checks the size, so the block matches the final
    // font even if the text never fits.
    _block.size = _lines->Size() * _fontSize;
    const bool fitsAcross = box.x <= 0 || _block.size.x <= box.x + 0.5f;
    // The last line's spacing may hang out of the box. Two lines at size 20 are 51.2 high and
    // still fit a height of 46, with a slack of 5.6. A single line is never shrunk for its height.
    const float slack = (LINE_HEIGHT - 1) * _fontSize;
    return fitsAcross && (box.y <= 0 || _lines->Count() == 1 || _block.size.y <= box.y + slack);
  };
  while (!fits() && _fontSize > SMALLEST_SIZE) _fontSize *= 0.95f;

  // Text that is still too wide makes the spare room negative, so centred text overhangs both
  // sides equally.
  if (box.x > 0) _block.position.x = (box.x - _block.size.x) * Share(style.align);
  if (box.y > 0) _block.position.y = (box.y - _block.size.y) * Share(style.verticalAlign);
}

Text::~Text() = default;

bool Text::HasMissingGlyphs() const {
  return pango_layout_get_unknown_glyphs_count(_lines->layout.get()) > 0;
}

Rect Text::Bounds() const {
  // Accents and tails reach past the lines. Whole units keep unscaled text on the pixel grid.
  const Rect inked = _block.Grown(_fontSize * 0.3f);
  return Rect::Between(glm::floor(inked.position), glm::ceil(inked.Max()));
}

void Text::Render(Picture& picture, const Transform& toPixels, Color color) const {
  const Context context = ContextOn(picture);
  const float scale = _fontSize / SHAPED_SIZE;
  for (int line = 0; line < _lines->Count(); ++line) {
    // Lines are aligned within the block, not the box: a centred line of 60 in a block of 100
    // starts at 20.
    const float indent = (_block.size.x - _lines->Width(line) * _fontSize) * Share(_align);
    // Half a capital below the middle of the line, which centres capitals in it. The first
    // baseline is 0.64 + 0.35 = 0.99 ems down, the second 2.27.
    const float baseline = (static_cast<float>(line) + 0.5f) * LINE_HEIGHT + CAPITAL_HEIGHT / 2;
    const Vec2 start = _block.position + Vec2(indent, baseline * _fontSize);
    // Applied from right to left: from shaped size to font size, then to the start of the line,
    // then to pixels.
    const cairo_matrix_t matrix =
        ToMatrix(toPixels * Transform::Translation(start) * Transform::Scaling(Vec2(scale)));
    cairo_set_matrix(context.get(), &matrix);
    cairo_move_to(context.get(), 0, 0);
    // Spans with a colour of their own override this one.
    SetSource(context.get(), color);
    pango_cairo_show_layout_line(context.get(), (*_lines)[line]);
  }
}

}  // namespace cabinet::gfx
