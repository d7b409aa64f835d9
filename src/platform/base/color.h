#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cabinet {

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  /// As 0xRRGGBBAA.
  std::uint32_t Pack() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// The colour that lies `amount` of the way to `other`.
  constexpr Color Mix(Color other, float amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
            a + (other.a - a) * amount};
  }
  bool operator==(const Color&) const = default;

  static const Color WHITE, BLACK, CLEAR;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace cabinet
