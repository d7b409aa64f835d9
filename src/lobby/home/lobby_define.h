#pragma once

#include "core/global_data.h"

namespace cabinet {

/// The pages of the lobby's frame and of its tab bar.
enum class LobbyState {
  ALL_GAME,
  ANALYSTIC,
  PURCHASE,
  SETTING,
  ONLY_COLORFILL,
  ONLY_ONELINE,
  ONLY_SUKODU,
};

namespace LobbyTypeManager {

/// The `LobbyState` that this build's lobby opens on.
inline int GetLobbyFrameStateIndex() {
  const LobbyType type = GlobalData::lobbyType();
  if (type == LobbyType::SELECT_ALL_GAME) return static_cast<int>(LobbyState::ALL_GAME);
  return static_cast<int>(LobbyState::SETTING) + static_cast<int>(type);
}

}  // namespace LobbyTypeManager

namespace LobbyAniDef {

/// Seconds for the cards to leave before the mode list opens.
inline constexpr float GAME_FADE_OUT_DUR_SEC = 1;
/// The same for the stage list.
inline constexpr float STAGE_FADE_OUT_DUR_SEC = 0.5f;

}  // namespace LobbyAniDef

}  // namespace cabinet
