#pragma once

#include <array>
#include <string_view>

namespace cabinet::gear::GearDefine {

inline constexpr int GEAR_SIZE_COUNT = 9;
/// Diameters, by size number. The rules take a gear to be `GEAR_PLAY` smaller.
inline constexpr std::array<float, GEAR_SIZE_COUNT> LST_GEAR_SIZE{
    67.2f, 93.6f, 120, 146.4f, 172.8f, 199.2f, 225.2f, 252, 278.4f};
inline constexpr float MAX_GEAR_SIZE = LST_GEAR_SIZE.back();
inline constexpr float GEAR_PLAY = 2;
/// The depth of the teeth: how far two meshing gears may overlap.
inline constexpr float GEAR_SIDE_SIZE = 14;
/// The widest gap across which a held gear is offered a place.
inline constexpr float HELP_PLACE_DISTANCE = 20;
inline constexpr float GEAR_ARROW_SPEED = 50;

inline constexpr std::array<std::string_view, 2> LST_GUIDE_LEVEL{"1_1", "1_7"};

inline constexpr char SOUND_PLACE[] = "Sound/Gear/place";
inline constexpr char SOUND_LIGHT[] = "Sound/Gear/light";
inline constexpr char EFFECT_COMPLETE[] = "Prefabs/Gear/Settle_caidai";

}  // namespace cabinet::gear::GearDefine
