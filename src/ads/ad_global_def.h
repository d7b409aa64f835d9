#pragma once

/// The figures of the game's ad policy.
namespace cabinet::ADGlobalDef {

inline constexpr int FIRST_FINISH_VIDEO_REWARD = 25;
inline constexpr int FIRST_FINISH_VIDEO_BETA_REWARD = 50;
inline constexpr int FIRST_FINISH_VIDEO_REWARD_RATIO = 5;
/// With fewer coins than this, entering a game preloads the video-for-coins offer.
inline constexpr int PURCHASE_CLOSE_VIDEO_CHECK_POINT = 300;
inline constexpr int GAME_PLAY_TIP_VIDEO_COIN_LIMIT = 300;
inline constexpr int GAME_PLAY_TIP_VIDEO_TIMES_LIMIT = 5;

}  // namespace cabinet::ADGlobalDef
