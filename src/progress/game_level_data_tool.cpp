#include "progress/game_level_data_tool.h"

#include "core/asset_manager.h"
#include "platform/base/json.h"
#include "progress/level_files.h"

namespace cabinet::GameLevelDataTool {
namespace {

/// An object of just that member, cut out of a mode's file: parsing all the levels for the sake of
/// one can take longer than a frame. The whole file when it holds no such text.
std::string Isolate(std::string_view file, std::string_view key) {
  // Inside a level's text every quote is escaped, so this can only be the member's name.
  const std::string name = Format("\"{}\"", key);
  const std::size_t start = file.find(name);
  const std::size_t value =
      start == file.npos ? start : file.find_first_not_of(": \t\r\n", start + name.size());
  if (value != file.npos && file[value] == '"') {
    for (std::size_t at = value + 1; at < file.size(); at += file[at] == '\\' ? 2 : 1) {
      if (file[at] == '"') return Format("{{{}}}", file.substr(start, at + 1 - start));
    }
  }
  return std::string(file);
}

}  // namespace

std::optional<std::string> ReadLevelText(const GameSltInfo& stage) {
  const std::string path = ModeResourcePath(stage.name, stage.mode);
  const std::string error = Format("Load mode data {} error", path);
  const auto text = AssetManager::LoadText(path);
  if (!text) {
    Log::Error("{}", error);
    return std::nullopt;
  }
  return ReadJson(Isolate(*text, stage.Key()), error,
                  [&](const Json& json) { return json.Get<std::string>(stage.Key()); });
}

void LoadLevelData(GameName gameName, GameMode gameMode, int gameLevel,
                   const Delegate<void(const std::string&)>& loadedCallback, std::string_view) {
  if (const auto text = ReadLevelText({gameName, gameMode, gameLevel})) loadedCallback(*text);
}

}  // namespace cabinet::GameLevelDataTool
