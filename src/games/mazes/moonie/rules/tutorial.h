#pragma once

#include "games/mazes/moonie/rules/slide.h"
#include "progress/game_slt_info.h"

namespace cabinet::moonie {

/// The only swipes that a guided level takes, in order.
inline constexpr std::array GUIDED_SWIPES{MoveDirection::RIGHT, MoveDirection::UP,
                                          MoveDirection::LEFT, MoveDirection::DOWN};

inline bool IsGuided(const GameSltInfo& level) {
  return level.mode == GameMode::EASY && level.num <= 2;
}

}  // namespace cabinet::moonie
