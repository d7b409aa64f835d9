/*
 * Puts the level's parsed text into the shared model and opens the window; missing or malformed
 * text leaves the last level in place and opens nothing.
 */
#include "games/mazes/maze_more/maze_more_manager.h"

#include "games/mazes/maze_more/rules/maze_more_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/window_manager.h"

namespace cabinet::maze_more {

void MazeMoreManager::Init() {
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? MazeMoreLevelData::FromJson(*text) : std::nullopt;
  if (!level) return;
  MazeMoreModel::inst().levelData = std::move(*level);
  WindowManager::Open(WindowId::MAZE_MORE);
}

}  // namespace cabinet::maze_more
