#pragma once

#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet::GotoManager {

/// From anywhere to a stage list.
inline void GotoSelectStage(GameMode mode = GameMode::DEF, GameName name = GameName::DEF) {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage(mode, name);
}

}  // namespace cabinet::GotoManager
