#pragma once

#include "games/shapes/tangram/rules/tangram_level.h"
#include "progress/game_types.h"

/// The level files of the three tangram games.
namespace cabinet::tangram::TangramIOManager {

/// Gives nothing, after logging why, when the level is missing or malformed.
std::optional<TangramLevelData> LoadLevelData(GameName gameName, GameMode mode, int level);

/// Writes a file that `cabinet-levels gather` takes. A failure is logged.
[[nodiscard]] bool SaveLevelData(GameName gameName, const TangramLevelData& levelData);

}  // namespace cabinet::tangram::TangramIOManager
