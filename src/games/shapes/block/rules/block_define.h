#pragma once

namespace cabinet::block::BlockDefine {

/// As many as the tray has slots.
inline constexpr int MAX_SHAPE_COUNT = 18;
/// Up to this many shapes stand in one row of the tray.
inline constexpr int ONE_LINE_MAX_SHAPE_COUNT = 5;
inline constexpr float UNPLACE_SHAPE_SCALE_ONE_LINE = 0.4f;
inline constexpr float UNPLACE_SHAPE_SCALE_TWO_LINE = 0.2f;
inline constexpr float SHAPE_TWEEN_TIME = 0.1f;
inline constexpr char GUIDE_LEVEL[] = "1_1";
/// Both below "Sound/".
inline constexpr char SOUND_PLACE_SHAPE[] = "Block/placeShape";
inline constexpr char SOUND_FINISH[] = "Tangram/finish";

constexpr float TrayScale(int shapeCount) {
  return shapeCount <= ONE_LINE_MAX_SHAPE_COUNT ? UNPLACE_SHAPE_SCALE_ONE_LINE
                                                : UNPLACE_SHAPE_SCALE_TWO_LINE;
}

}  // namespace cabinet::block::BlockDefine
