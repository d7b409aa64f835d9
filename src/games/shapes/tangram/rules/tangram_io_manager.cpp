/*
 * Reads and writes tangram levels for three games, with the parsing and the text format left to
 * the level code.
 */
#include "games/shapes/tangram/rules/tangram_io_manager.h"

#include "core/editor_files.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::tangram::TangramIOManager {

std::optional<TangramLevelData> LoadLevelData(GameName gameName, GameMode mode, int level) {
  const auto text = GameLevelDataTool::ReadLevelText({gameName, mode, level});
  auto levelData = text ? ParseTangramLevel(*text) : std::nullopt;
  // The text holds neither mode nor number, so both are filled in from the request.
  if (levelData) {
    levelData->mode = LevelOf(mode);
    levelData->level = level;
  }
  return levelData;
}

bool SaveLevelData(GameName gameName, const TangramLevelData& levelData) {
  // Any name but the two tested here, TANGRAM included, falls through to the last folder.
  const char* folder = gameName == GameName::TANGRAM_CLASSIC  ? "TangramClassic"
                       : gameName == GameName::TANGRAM_SHAPES ? "TangramShapes"
                                                              : "Tangram";
  const std::string key = LevelKey(levelData.mode, levelData.level);
  return EditorFiles::Write(fmt::format("Assets/Resources/bundle/{}/{}.json", folder, key),
                            ToText(levelData));
}

}  // namespace cabinet::tangram::TangramIOManager
