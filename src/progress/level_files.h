#pragma once

#include <string>

#include "progress/game_types.h"

namespace cabinet {

/// The resource that holds the levels of one mode: "GameLevelData/{folder}/{level}".
std::string ModeResourcePath(GameName game, GameMode mode);

}  // namespace cabinet
