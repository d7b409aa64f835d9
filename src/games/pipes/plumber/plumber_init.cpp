/*
 * Turns the player's selection into a bound board and an open window, in a callback handed to the
 * package load.
 */
#include "games/pipes/plumber/plumber_init.h"

#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_load_tool.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "progress/game_slt_info.h"
#include "progress/lobby_utils.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::plumber {

void PlumberInit::Start() {
  PlumberTool::inst().Init();
  UITool::LoadUIPackage(UIPackageName::PLUMBER, {this, &PlumberInit::LoadCurrentLevel});
}

void PlumberInit::LoadCurrentLevel() {
  const GameSltInfo& selection = GameSltInfo::inst();
  const auto level = PlumberLoadTool::LoadLevel(selection.name, selection.mode, selection.num);
  if (!level) return;
  // A level that was read but has no board differs from a failed read, which leaves the windows
  // alone.
  if (!level->board) {
    WindowManager::CloseAllWindow();
    LobbyUtils::GoToLobby();
    return;
  }

  // The board goes first, because InitMap drops any answer already held.
  PlumberModel::inst().InitMap(*level->board);
  if (level->answer) PlumberModel::inst().InitAnswer(*level->answer);
  WindowManager::Open(WindowId::PLUMBER_MAIN);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::plumber
