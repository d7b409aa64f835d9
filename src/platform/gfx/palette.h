#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/singleton.h"

namespace cabinet {
struct XmlNode;
}

namespace cabinet::gfx {

/// The named colours, in one or more themes of which one is current.
class Palette : public Singleton<Palette> {
 public:
  /// Reads `<palette><color name="ink" value="#000000" NIGHT="#FFFFFF"/>…`. A
  /// theme that a colour does not mention gets its `value`. Bad entries are logged and skipped.
  void Load(const XmlNode& palette, std::string_view source);
  /// Recolours everything on the screen.
  void SelectTheme(std::string_view theme);

  std::optional<Color> Find(std::string_view name) const;
  /// Changes whenever the colours do.
  int Version() const { return _version; }

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<Color> _defaults;
  ByName<ByName<Color>> _themes;
  std::string _theme;
  int _version = 0;
};

/// A colour that is fixed, or named in the palette and so follows the theme. Clear by default.
class Paint {
 public:
  Paint() = default;
  Paint(Color color) : _color(color) {}
  /// From text that is known to be right; see `Parse`.
  Paint(const char* text);

  /// "#RRGGBB", "#RRGGBBAA", "none" or a palette name; then "-20" for a fifth darker or "+20" for
  /// a fifth lighter; then "/40" for 40% opacity. Nothing when it is none of these.
  static std::optional<Paint> Parse(std::string_view text);

  Paint WithAlpha(float alpha) const;
  /// Towards white for an amount above 0, towards black below.
  Paint Shaded(float amount) const;
  /// The colour under the current theme. An unknown name gives a glaring magenta.
  Color Resolve() const;
  /// Empty for a fixed colour.
  const std::string& Name() const { return _name; }

  bool operator==(const Paint&) const = default;

 private:
  std::string _name;
  Color _color = Color::CLEAR;
  float _shade = 0;
  float _alpha = 1;
};

}  // namespace cabinet::gfx
