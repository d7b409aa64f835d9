#pragma once

#include "progress/game_slt_info.h"

namespace cabinet {

/// Where "next" leads from the level-complete window.
struct NextStep {
  enum class Kind {
    /// On to the following stage, if there is one.
    PLAY_ON,
    /// The game's trial is over.
    UNLOCK_GAME,
    /// The following stage lies in `mode`, and is not open.
    UNLOCK_MODE,
    /// Offer `game`: the catalogue's recommendation, the companion, or one not yet tried.
    RECOMMENDED_GAME,
    EXTEND_GAME,
    UNTRIED_GAME,
  };

  static NextStep After(const GameSltInfo& won);
  bool operator==(const NextStep&) const = default;

  Kind kind = Kind::PLAY_ON;
  GameName game{};
  GameMode mode{};
};

}  // namespace cabinet
