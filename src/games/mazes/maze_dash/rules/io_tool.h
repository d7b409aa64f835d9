#pragma once

#include "games/mazes/maze_dash/rules/level_data.h"
#include "progress/game_slt_info.h"

/// Where levels and the configuration are kept. Whatever is malformed or cannot be written is
/// logged.
namespace cabinet::maze_dash::MazeDashIOTool {

/// The resources that the game plays from.
std::optional<MazeDashConfigData> LoadConfigData();
std::optional<MazeDashLevelData> LoadLevelData(const GameSltInfo& stage);

/// The editor's files, one for each level. A missing or empty file gives nothing, in silence.
std::optional<MazeDashConfigData> ReadConfigData();
[[nodiscard]] bool SaveConfigData(const MazeDashConfigData& configData);
bool HasLevelFile(int mode, int level);
std::optional<MazeDashLevelData> ReadLevelData(int mode, int level);
[[nodiscard]] bool SaveLevelData(const MazeDashLevelData& levelData);

}  // namespace cabinet::maze_dash::MazeDashIOTool
