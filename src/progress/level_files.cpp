/*
 * Builds the path of a mode's level file; `EASY` is level 1, so its path ends in "/1".
 */
#include "progress/level_files.h"

#include "platform/base/format.h"
#include "progress/lobby_utils.h"

namespace cabinet {

std::string ModeResourcePath(GameName game, GameMode mode) {
  return Format("GameLevelData/{0}/{1}", LobbyUtils::GetGameLevelDataFolderName(game),
                LevelOf(mode));
}

}  // namespace cabinet
