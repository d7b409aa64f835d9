#pragma once

#include <optional>
#include <string>

#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet::oneline {

/// Knows which levels teach something. `level` is the mode's number, from 1.
class OLGuideManager : public Singleton<OLGuideManager> {
 public:
  std::string GetStageKey(int level, int stage) const;
  /// What the level says above its board, in the current language.
  std::optional<std::string> GetGuideTip(GameName gameName, int level, int stage) const;
  /// Whether a hand leads the player through the level.
  bool NeedsFingerGuide(GameName gameName, int level, int stage) const;
};

}  // namespace cabinet::oneline
