#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "progress/game_slt_info.h"

/// Finds a level's text in its mode's file, a JSON object of texts named by `LevelKey`.
namespace cabinet::GameLevelDataTool {

/// Gives nothing, after logging why, when the file or the level is missing or malformed.
std::optional<std::string> ReadLevelText(const GameSltInfo& stage = GameSltInfo::inst());

/// The same with a callback, which runs before this returns, and only with a text. `gameLevel` is
/// the stage number. Every game's files are of one type, so `dataFileType` changes nothing.
void LoadLevelData(GameName gameName, GameMode gameMode, int gameLevel,
                   const Delegate<void(const std::string&)>& loadedCallback,
                   std::string_view dataFileType = {});

}  // namespace cabinet::GameLevelDataTool
