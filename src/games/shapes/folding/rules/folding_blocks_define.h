#pragma once

#include "platform/base/vector.h"

namespace cabinet::folding::FoldingBlocksDefine {

inline constexpr char FOLDING_BLOCKS_ASSETS[] = "Prefabs/FoldingBlocks/FoldingBlocksAssets";
/// In screen pixels.
inline constexpr float SWIPE_RESPONSE_DISTANCE = 25;
inline constexpr float ROTATE_TWEEN_TIME = 0.5f;
inline constexpr float RESET_TWEEN_TIME = 0.2f;
/// In world units: the largest cell, and the area that the board is fitted into.
inline constexpr float MAX_GRID_SIZE = 1.5f;
inline constexpr Rect GAME_RANGE{{-2.9f, -3.6f}, {5.8f, 7.5f}};

}  // namespace cabinet::folding::FoldingBlocksDefine
