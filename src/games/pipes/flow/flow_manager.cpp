/*
 * Loads the interface packages and the selected level, stores the level in the model, and only
 * then opens a window and announces the game.
 */
#include "games/pipes/flow/flow_manager.h"

#include "core/message.h"
#include "games/pipes/flow/rules/flow_io_manager.h"
#include "games/pipes/flow/rules/flow_model.h"
#include "progress/game_slt_info.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::flow {

void FlowManager::Init() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::FLOW);

  const GameSltInfo& selection = GameSltInfo::inst();
  const auto level = FlowIOManager::LoadLevelData(selection.name, selection.mode, selection.num);
  if (!level) return;
  FlowModel::inst().levelData = *level;
  // Only `Hexes` has a window of its own; `Rect`, `Briedges` and `Warps` share the other.
  const bool isHexes = level->levelType == FlowLevelType::Hexes;
  WindowManager::Open(isHexes ? WindowId::FLOW_HEXES : WindowId::FLOW_RECT);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::flow
