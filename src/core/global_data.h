#pragma once

#include <array>
#include <cstdint>

#include "core/game_theme.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// Whether the lobby offers every game or just one.
enum class LobbyType { SELECT_ALL_GAME, COLOR_FILL, ONE_LINE, SUDOKU };

namespace GlobalData {

inline constexpr int FRAME_RATE = 45;
inline constexpr int ANTI_ALIASING = 0;
inline constexpr float PIXELS_PER_UNIT = 100;
/// The size that the UI is designed for.
inline constexpr int GUI_WIDTH = 640, GUI_HEIGHT = 1136;

inline constexpr int DEFAULT_AD_TO_TIPS_CNT = 5;
inline constexpr int FREE_TIP_CNT = 3;
/// Coins for one tip.
inline constexpr int GAME_TIPS_COST = 50;
/// Coins for each day of the seven-day reward.
inline constexpr std::array DAY_REWARD{25, 30, 35, 40, 45, 50, 100};

inline constexpr GameTheme DEFAULT_GAME_THEME = GameTheme::NORMAL;
inline constexpr char LANGUAGE[] = "zh_CN";
inline constexpr char CLIENT_VERSION[] = "1.0.0";

/// Starts as `SELECT_ALL_GAME`.
inline LobbyType& lobbyType() { return Instance<LobbyType>(); }

}  // namespace GlobalData

namespace CommonDefine {

inline constexpr std::uint32_t BG_COLOR = 0x3EB9AE;

}  // namespace CommonDefine

namespace SceneDef {

inline constexpr char PRELOAD[] = "Preload";
inline constexpr char LOBBY[] = "Lobby";

}  // namespace SceneDef

}  // namespace cabinet
