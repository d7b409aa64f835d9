#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cabinet::curve::OneLineCurveDefine {

inline constexpr int COLOR_COUNT = 5;
/// How many curves one tip draws.
inline constexpr int ONCE_TIP_STEP = 3;
/// Seconds for each of them.
inline constexpr float AUTO_DRAW_ONC_CURVE_TIME = 0.5f;
/// Seconds within which an added curve continues a run.
inline constexpr float CONTINUOUS_ADD_TIME = 5;
/// Samples of a Bezier curve for each world unit of its length.
inline constexpr int SMOOTHNESS = 8;
inline constexpr std::array<std::string_view, 1> LST_GUIDE_LEVEL{"1_1"};

inline constexpr char ONE_LINE_CURVE_TEXTURE[] = "Textures/OneLineCurve/OneLineCurve";
inline constexpr char POINT_IMG[] = "Point{0}";
inline constexpr char POINT_SHADOW_IMG[] = "PointShadow";
inline constexpr char CURVE_IMG[] = "Curve{0}";
inline constexpr char CURVE_BG_IMG[] = "CurveBg";
inline constexpr char CURVE_DASH_BG_IMG[] = "CurveDashBg";
inline constexpr char ARROW_IMG[] = "Arrow";
inline constexpr char ARROW_SHADOW_IMG[] = "ArrowShadow";
inline constexpr char CURVE_PREFAB[] = "Prefabs/OneLineCurve/Curve";
inline constexpr char POINT_PREFAB[] = "Prefabs/OneLineCurve/Point";
inline constexpr char ARROW_PREFAB[] = "Prefabs/OneLineCurve/Arrow";
// The effects' folder is spelt with a small "l".
inline constexpr char POINT_EFFECT[] = "Prefabs/OnelineCurve/PointEffect{0}";
inline constexpr char FAIL_POINT_EFFECT[] = "Prefabs/OnelineCurve/FailPointEffect";

/// What the level with that key says above its board; empty for most.
std::string GetGuideTip(std::string_view levelKey);

}  // namespace cabinet::curve::OneLineCurveDefine
