#pragma once

#include <optional>

#include "games/pipes/flow/rules/flow_level.h"
#include "progress/game_types.h"

namespace cabinet::flow {

class FlowIOManager {
 public:
  /// A shipped level, marked with the place asked for. Nothing, after logging why, when it is
  /// missing or malformed.
  static std::optional<FlowLevelData> LoadLevelData(GameName gameName, GameMode mode, int level);

  /// Writes "{mode}_{level}.json" into the game's folder under the editor root, from where
  /// `cabinet-levels gather` takes it. A failure is logged.
  [[nodiscard]] static bool SaveLevelData(GameName gameName, const FlowLevelData& levelData);
};

}  // namespace cabinet::flow
