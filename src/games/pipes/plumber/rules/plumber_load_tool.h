#pragma once

#include <optional>

#include "games/pipes/plumber/rules/plumber_level.h"
#include "progress/game_types.h"

namespace cabinet::plumber {

/// Loads levels within the call. Each record carries the place that was asked for, whatever its
/// text says, and nothing is given for one that is missing or malformed.
class PlumberLoadTool {
 public:
  /// A shipped level.
  static std::optional<PlumberLevel> LoadLevel(GameName gameName, GameMode mode, int level);

  /// The editor's own files. The mode is counted from 1.
  static std::optional<PlumberLevelData> LoadLevelFromRes(int mode, int level);
  static std::optional<PlumberAnswerData> LoadAnswerFromRes(int mode, int level);
};

}  // namespace cabinet::plumber
