/*
 * Turns JSON text into configuration and level records and back, by two routes. The Load functions
 * parse the text that the asset and level-data tools supply, while the others work on the editor's
 * files through one shared path pattern. Both routes end in the same parse step, which passes
 * absent text on as nothing.
 */
#include "games/mazes/maze_dash/rules/io_tool.h"

#include "core/asset_manager.h"
#include "core/editor_files.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::maze_dash {
namespace {

std::string FilePath(std::string_view name) {
  return fmt::format("Assets/Resources/bundle/MazeDash/{}.json", name);
}

// An empty file counts as no file, so it never reaches the parser.
std::optional<std::string> ReadText(std::string_view name) {
  auto text = EditorFiles::Read(FilePath(name));
  return text && !text->empty() ? text : std::nullopt;
}

template <class Record>
std::optional<Record> Parse(const std::optional<std::string>& text) {
  return text ? Record::FromJson(*text) : std::nullopt;
}

}  // namespace

std::optional<MazeDashConfigData> MazeDashIOTool::LoadConfigData() {
  return Parse<MazeDashConfigData>(AssetManager::LoadText("bundle/MazeDash/Config"));
}

std::optional<MazeDashLevelData> MazeDashIOTool::LoadLevelData(const GameSltInfo& stage) {
  return Parse<MazeDashLevelData>(GameLevelDataTool::ReadLevelText(stage));
}

std::optional<MazeDashConfigData> MazeDashIOTool::ReadConfigData() {
  return Parse<MazeDashConfigData>(ReadText("Config"));
}

bool MazeDashIOTool::SaveConfigData(const MazeDashConfigData& configData) {
  return EditorFiles::Write(FilePath("Config"), configData.ToJson());
}

// Looks no further than whether there is text: a malformed file counts as present, though
// ReadLevelData gives nothing for it.
bool MazeDashIOTool::HasLevelFile(int mode, int level) {
  return ReadText(LevelKey(mode, level)).has_value();
}

std::optional<MazeDashLevelData> MazeDashIOTool::ReadLevelData(int mode, int level) {
  return Parse<MazeDashLevelData>(ReadText(LevelKey(mode, level)));
}

// The path comes from the mode and level inside the record, so changing them before a save changes
// which file is written.
bool MazeDashIOTool::SaveLevelData(const MazeDashLevelData& levelData) {
  return EditorFiles::Write(FilePath(LevelKey(levelData.mode, levelData.level)),
                            levelData.ToJson());
}

}  // namespace cabinet::maze_dash
