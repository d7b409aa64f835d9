/*
 * Loads the UI package and, once that is done, opens the play window and announces the game. The
 * selection is read after loading, not when Start is called.
 */
#include "games/lines/oneline/one_line_manager.h"

#include "core/message.h"
#include "progress/game_slt_info.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"
#include "ui/window_manager.h"

namespace cabinet::oneline {

void OneLineManager::Start() {
  UITool::LoadUIPackage(UIPackageName::ONE_LINE, {this, &OneLineManager::ShowLevel});
}

void OneLineManager::ShowLevel() {
  const GameSltInfo& selection = GameSltInfo::inst();
  WindowManager::Open(WindowId::OL_PLAY, selection.Level(), selection.num);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::oneline
