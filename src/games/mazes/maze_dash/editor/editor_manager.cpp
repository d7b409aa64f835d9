/*
 * Sets up the shared model for level editing. OnStart saves the standard configuration and reads
 * it back, so the editor works with what came through the file; if that fails, no window opens.
 * The configuration must be in the model before the window opens, because the palettes are built
 * from it.
 */
#include "games/mazes/maze_dash/editor/editor_manager.h"

#include "games/mazes/maze_dash/rules/io_tool.h"
#include "games/mazes/maze_dash/rules/maze_dash_model.h"
#include "progress/lobby_model.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::maze_dash {

MazeDashConfigData MazeDashEditorManager::CreateAndSaveConfigData() {
  MazeDashConfigData config = MazeDashConfigData::Standard();
  // A failure is logged, and levels can be drawn all the same.
  std::ignore = MazeDashIOTool::SaveConfigData(config);
  return config;
}

void MazeDashEditorManager::OnStart() {
  CreateAndSaveConfigData();
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::MAZE_DASH);
  auto config = MazeDashIOTool::LoadConfigData();
  if (!config) return;
  MazeDashModel::inst().configData = std::move(*config);
  LobbyModel::inst().Init4Dev();
  WindowManager::Open(WindowId::MAZE_DASH_EDITOR);
}

void MazeDashEditorManager::OnDestroy() { MazeDashModel::inst().Dispose(); }

}  // namespace cabinet::maze_dash
