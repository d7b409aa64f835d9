#pragma once

#include "games/shapes/block/rules/block_level.h"
#include "progress/game_types.h"

/// The level files of `BLOCK` and `TRIANGLE_BLOCK`.
namespace cabinet::block::BlockIOManager {

/// Gives nothing, after logging why, when the level is missing or malformed.
std::optional<BlockLevelData> LoadLevelData(GameName gameName, GameMode mode, int level);

/// Writes a file that `cabinet-levels gather` takes, into one folder for both games. `mode` is
/// counted from 1. A failure is logged.
[[nodiscard]] bool SaveLevelData(GameName gameName, int mode, int level,
                                 const BlockLevelData& levelData);

}  // namespace cabinet::block::BlockIOManager
