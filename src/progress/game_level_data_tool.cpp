#include "progress/game_level_data_tool.h"

#include "core/asset_manager.h"
#include "platform/base/json.h"
#include "progress/level_files.h"

namespace cabinet::GameLevelDataTool {

std::optional<std::string> ReadLevelText(const GameSltInfo& stage) {
  const std::string path = ModeResourcePath(stage.name, stage.mode);
  const std::string error = Format("Load mode data {} error", path);
  const auto text = AssetManager::LoadText(path);
  if (!text) {
    Log::Error("{}", error);
    return std::nullopt;
  }
  return ReadJson(*text, error,
                  [&](const Json& json) { return json.Get<std::string>(stage.Key()); });
}

void LoadLevelData(GameName gameName, GameMode gameMode, int gameLevel,
                   const Delegate<void(const std::string&)>& loadedCallback, std::string_view) {
  if (const auto text = ReadLevelText({gameName, gameMode, gameLevel})) loadedCallback(*text);
}

}  // namespace cabinet::GameLevelDataTool
