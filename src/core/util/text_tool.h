#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// Wraps text in the toolkit's markup. A colour is written as the markup takes it: "#F2575D".
namespace cabinet::TextTool {

inline std::string FormatUbbColorText(std::string_view text, std::string_view color) {
  return fmt::format("[color={1}]{0}[/color]", text, color);
}

inline std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                         std::string_view color2, std::string_view color3,
                                         std::string_view color4) {
  return FormatUbbColorText(text, fmt::format("{},{},{},{}", color1, color2, color3, color4));
}

inline std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                         std::string_view color2) {
  return FormatUbbGradientText(text, color1, color2, color1, color2);
}

}  // namespace cabinet::TextTool
