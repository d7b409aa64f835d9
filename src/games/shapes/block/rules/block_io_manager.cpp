/*
 * Reads and parses the text of a level, and writes an edited level back as JSON.
 */
#include "games/shapes/block/rules/block_io_manager.h"

#include "core/editor_files.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::block::BlockIOManager {

std::optional<BlockLevelData> LoadLevelData(GameName gameName, GameMode mode, int level) {
  const auto text = GameLevelDataTool::ReadLevelText({gameName, mode, level});
  return text ? ParseBlockLevel(*text) : std::nullopt;
}

bool SaveLevelData(GameName, int mode, int level, const BlockLevelData& levelData) {
  // The game's name plays no part: mode 1, level 1 goes to 1_1.json for either game.
  return EditorFiles::Write("Assets/Resources/bundle/Block/" + LevelKey(mode, level) + ".json",
                            ToText(levelData));
}

}  // namespace cabinet::block::BlockIOManager
