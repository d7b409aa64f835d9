/*
 * Converts colours from hex text and into packed bytes.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <charconv>

namespace cabinet {

std::optional<Color> Color::Parse(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an opacity of 128 / 255, about 0.5.
  return text.size() == 7 ? Rgb(value) : Rgb(value >> 8, (value & 255) / 255.f);
}

std::uint32_t Color::Pack() const {
  std::uint32_t packed = 0;
  for (float part : {r, g, b, a}) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
    packed = packed << 8 | static_cast<std::uint32_t>(std::clamp(part, 0.f, 1.f) * 255 + 0.5f);
  }
  return packed;
}

}  // namespace cabinet
