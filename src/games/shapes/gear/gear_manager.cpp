/*
 * Starts and ends the gear puzzle: it reads and parses the level, hands it to the singleton model,
 * then asks for the window and announces the game.
 */
#include "games/shapes/gear/gear_manager.h"

#include "core/message.h"
#include "games/shapes/gear/rules/gear_game_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::gear {

void GearManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::GEAR);
  const auto text = GameLevelDataTool::ReadLevelText();
  auto level = text ? ParseGearLevel(*text) : std::nullopt;
  if (!level) return;

  // Has to be set before `Init`, which builds the gears from it.
  GearGameModel::inst().levelData = std::move(*level);
  GearGameModel::inst().Init();
  WindowManager::Open(WindowId::GEAR_GAME);
  Message::Send(MsgType::ENTER_GAME);
}

void GearManager::Dispose() { GearGameModel::inst().Dispose(); }

}  // namespace cabinet::gear
