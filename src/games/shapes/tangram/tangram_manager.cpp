/*
 * Enters a tangram game: it loads the UI packages, reads the selected level into the shared model
 * and opens the play window. The order matters, as the window opens only when the model holds a
 * level and its board is cleared.
 */
#include "games/shapes/tangram/tangram_manager.h"

#include "core/message.h"
#include "games/shapes/tangram/rules/tangram_io_manager.h"
#include "games/shapes/tangram/rules/tangram_model.h"
#include "progress/game_slt_info.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::tangram {

void TangramManager::Init() {
  LoadUI();
  const GameSltInfo& selection = GameSltInfo::inst();
  TangramModel& model = TangramModel::inst();
  model.levelData = TangramIOManager::LoadLevelData(selection.name, selection.mode, selection.num);
  if (!model.levelData) return;
  // Clears pieces and tips left from an earlier game and leaves the new level alone.
  model.Init();
  WindowManager::Open(WindowId::TANGRAM);
  Message::Send(MsgType::ENTER_GAME);
}

void TangramManager::Dispose() { TangramModel::inst().Dispose(); }

void TangramManager::LoadUI() {
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::TANGRAM);
}

}  // namespace cabinet::tangram
