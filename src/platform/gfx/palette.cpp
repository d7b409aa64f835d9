/*
 * Keeps named colours, with defaults and overrides for each theme, and turns short texts into
 * paints. A Paint stores a name, not the colour behind it, and looks it up in the palette on each
 * Resolve, so it follows the selected theme. Load and SelectTheme raise the version, by which
 * holders of resolved colours can tell that theirs are out of date, and ask for a redraw.
 */
#include "platform/gfx/palette.h"

#include <cctype>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/base/xml.h"
#include "platform/gfx/redraw.h"

namespace cabinet::gfx {
namespace {

constexpr Color UNKNOWN = Color::Rgb(0xFF00FF);

/// Cuts a trailing percentage that begins with one of `marks` off the text.
std::optional<float> CutPercentage(std::string_view& text, std::string_view marks, float fallback) {
  const auto at = text.find_last_of(marks);
  // No mark gives the fallback, while a mark without a number after it gives nothing, which makes
  // the whole text invalid.
  if (at == text.npos) return fallback;
  const auto number = ParseNumber<float>(text.substr(at + 1));
  if (!number) return std::nullopt;
  const float sign = text[at] == '-' ? -1 : 1;
  text = text.substr(0, at);
  return sign * *number / 100;
}

}  // namespace

void Palette::Load(const XmlNode& palette, std::string_view source) {
  for (const XmlNode& entry : palette.children) {
    const std::string name(entry.Get("name"));
    for (const auto& [key, value] : entry.attributes) {
      if (key == "name") continue;
      if (const auto color = Color::Parse(value)) {
        (key == "value" ? _defaults : _themes[key])[name] = *color;
      } else {
        Log::Error("{}:{}: \"{}\" is not a colour", source, entry.line, value);
      }
    }
  }
  ++_version;
  RequestRedraw();
}

void Palette::SelectTheme(std::string_view theme) {
  if (theme == _theme) return;
  _theme = theme;
  ++_version;
  RequestRedraw();
}

std::optional<Color> Palette::Find(std::string_view name) const {
  // A theme that is unknown, or lacks this name, falls through to the defaults.
  if (const auto theme = _themes.find(_theme); theme != _themes.end()) {
    if (const auto own = theme->second.find(name); own != theme->second.end()) return own->second;
  }
  if (const auto found = _defaults.find(name); found != _defaults.end()) return found->second;
  return std::nullopt;
}

Paint::Paint(const char* text) : Paint(Parse(text).value_or(UNKNOWN)) {}

std::optional<Paint> Paint::Parse(std::string_view text) {
  // The alpha stands last and must be cut first: "accent+20/50" gives an alpha of 0.5, then a
  // shade of 0.2, and leaves "accent".
  const auto alpha = CutPercentage(text, "/", 1);
  const auto shade = CutPercentage(text, "+-", 0);
  if (!alpha || !shade || text.empty()) return std::nullopt;

  Paint paint;
  if (const auto color = Color::Parse(text)) {
    paint._color = *color;
  } else if (!std::isalpha(static_cast<unsigned char>(text[0]))) {
    return std::nullopt;
  } else if (text != "none") {
    // The name is not checked here; an unknown one shows as UNKNOWN when resolved.
    paint._name = text;
  }
  return paint.WithAlpha(*alpha).Shaded(*shade);
}

Paint Paint::WithAlpha(float alpha) const {
  Paint paint = *this;
  paint._alpha = alpha;
  return paint;
}

Paint Paint::Shaded(float amount) const {
  Paint paint = *this;
  paint._shade = amount;
  return paint;
}

Color Paint::Resolve() const {
  const Color base = _name.empty() ? _color : Palette::inst().Find(_name).value_or(UNKNOWN);
  const Color limit = _shade > 0 ? Color::WHITE : Color::BLACK;
  // A shade of 0.2 mixes a fifth of the way to white, and -0.2 a fifth of the way to black. The
  // alpha multiplies the base colour's own.
  return base.Mix(limit, std::abs(_shade)).WithAlpha(base.a * _alpha);
}

}  // namespace cabinet::gfx
