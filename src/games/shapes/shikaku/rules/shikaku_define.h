#pragma once

#include <string>

#include "progress/game_types.h"

namespace cabinet::shikaku::ShikakuDefine {

/// The first stages of the first mode show each cell's colour beforehand.
inline constexpr int GRID_COLOR_TIP_LEVEL_COUNT = 10;

inline constexpr char SHAPE_DATA[] = "bundle/Shikaku/ShapeData";
inline constexpr char SOUND_FILL[] = "Sound/Shikaku/fill";
inline constexpr char SOUND_COMPLETE[] = "Sound/Shikaku/complete";

/// Empty for a stage that has none.
std::string GetTipText(GameMode gameMode, int gameLevel);

}  // namespace cabinet::shikaku::ShikakuDefine
