/*
 * Starts the game from the selected level's text and takes it down again. Init puts the parsed
 * level into the shared model before it opens the window, which reads that model. Without a level
 * that parses, it stops after loading the packages and sends no ENTER_GAME.
 */
#include "games/lines/weave/weave_line_manager.h"

#include "core/message.h"
#include "games/lines/weave/rules/weave_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::weave {

void WeaveLineManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::WEAVE_LINE);
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseWeaveLevel(*text) : std::nullopt;
  if (!level) return;

  WeaveLineModel::inst().levelData = std::move(*level);
  WeaveLineModel::inst().Init();
  WindowManager::Open(WindowId::WEAVE_LINE);
  Message::Send(MsgType::ENTER_GAME);
}

void WeaveLineManager::Dispose() {
  // The window shows the model, and must not outlast its contents.
  WindowManager::Close(WindowId::WEAVE_LINE);
  WeaveLineModel::inst().Dispose();
}

}  // namespace cabinet::weave
