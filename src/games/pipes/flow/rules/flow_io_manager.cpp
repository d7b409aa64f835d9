/*
 * Moves flow levels between their stored text and `FlowLevelData`, leaving the format and its
 * checks to the parser.
 */
#include "games/pipes/flow/rules/flow_io_manager.h"

#include "core/editor_files.h"
#include "platform/base/format.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::flow {

std::optional<FlowLevelData> FlowIOManager::LoadLevelData(GameName gameName, GameMode mode,
                                                          int level) {
  const auto text = GameLevelDataTool::ReadLevelText({gameName, mode, level});
  auto levelData = text ? ParseFlowLevel(*text) : std::nullopt;
  if (levelData) {
    // The text doesn't hold the level's place, so it is filled in from the request.
    levelData->mode = LevelOf(mode);
    levelData->level = level;
  }
  return levelData;
}

bool FlowIOManager::SaveLevelData(GameName gameName, const FlowLevelData& levelData) {
  // Mode 1, level 3 of `FLOW` goes to `Flow/1_3.json` in the bundle; any other game name lands in
  // `FlowExtend`.
  const std::string path = fmt::format("Assets/Resources/bundle/{}/{}.json",
                                       gameName == GameName::FLOW ? "Flow" : "FlowExtend",
                                       LevelKey(levelData.mode, levelData.level));
  return EditorFiles::Write(path, ToText(levelData));
}

}  // namespace cabinet::flow
