/*
 * Gathers the fixed settings of the ignis puzzle, and declares the lookup of its hints.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "progress/game_types.h"

namespace cabinet::ignis {

struct IgnisColor {
  Color normalLineColor;
  Color nonFlammableLineColor;
};

namespace IgnisDefine {

inline constexpr char IGNIS_ASSETS[] = "Prefabs/Ignis/IgnisAssets";
inline constexpr float SHADOW_OFFSET = 0.02f;
inline constexpr float TOUCH_RANGE = 0.5f;
inline constexpr int GENERATE_SHAPE_POINT_COUNT = 30;
inline constexpr int RESET_GUIDE_COUNT = 3;
inline constexpr int TIP_GUIDE_COUNT = 5;
// Position, then size: x runs from -2.125 to 2.125 and y from -3.125 to 3.125, centred on the
// origin.
inline constexpr Rect LEVEL_BOUND_RECT{{-2.125f, -3.125f}, {4.25f, 6.25f}};
// Differs from the stages with a hint: `2_34` and `3_1` have one but are not listed here.
inline constexpr std::array<std::string_view, 4> LST_GUIDE_LEVEL{"1_1", "1_2", "1_3", "3_3"};

// More rows than this do not compile, but fewer do, leaving default colours at the end.
inline constexpr int COLOR_COUNT = 3;
inline constexpr std::array<IgnisColor, COLOR_COUNT> LST_COLOR{{
    {Color::Rgb(0x2CB9F3), Color::Rgb(0x98DBF7)},
    {Color::Rgb(0xF07692), Color::Rgb(0xF7CDD7)},
    {Color::Rgb(0xE8B02B), Color::Rgb(0xF7E6BE)},
}};

/// Empty for a stage that has none.
std::string GetGuideTip(GameMode gameMode, int gameLevel);

}  // namespace IgnisDefine
}  // namespace cabinet::ignis
