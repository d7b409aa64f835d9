#pragma once

#include <array>

namespace cabinet {

enum class RouletteRewardType { ADD_COIN, USE_TIP };

/// One slot of a prize wheel.
struct RouletteRewardStruct {
  RouletteRewardType rewardType;
  /// Coins or tips.
  int rewardCount;
  /// The same when the prize is claimed with a video.
  int adRewardCount;
  float probability;
};

/// A wheel's slots, clockwise from the top. The probabilities add up to 1. The "Lobby" package
/// shows each table's prizes, so the two change together.
using RouletteTable = std::array<RouletteRewardStruct, 6>;

namespace RouletteDefine {

/// The first-spin wheel.
inline constexpr RouletteTable REWARD_LIST{{
    {RouletteRewardType::ADD_COIN, 10, 30, 0.3f},
    {RouletteRewardType::ADD_COIN, 25, 75, 0.1f},
    {RouletteRewardType::ADD_COIN, 15, 45, 0.25f},
    {RouletteRewardType::ADD_COIN, 50, 150, 0.05f},
    {RouletteRewardType::USE_TIP, 1, 1, 0.15f},
    {RouletteRewardType::ADD_COIN, 20, 60, 0.15f},
}};

/// The time-gift wheel.
inline constexpr RouletteTable REWARD_LIST2{{
    {RouletteRewardType::ADD_COIN, 20, 20, 0.3f},
    {RouletteRewardType::ADD_COIN, 40, 40, 0.2f},
    {RouletteRewardType::USE_TIP, 1, 1, 0.1f},
    {RouletteRewardType::ADD_COIN, 30, 30, 0.25f},
    {RouletteRewardType::ADD_COIN, 100, 100, 0.05f},
    {RouletteRewardType::USE_TIP, 1, 1, 0.1f},
}};

/// The wheel after a level's video.
inline constexpr RouletteTable REWARD_LIST3{{
    {RouletteRewardType::ADD_COIN, 15, 15, 0.1f},
    {RouletteRewardType::ADD_COIN, 30, 30, 0.25f},
    {RouletteRewardType::ADD_COIN, 50, 50, 0.1f},
    {RouletteRewardType::ADD_COIN, 20, 20, 0.15f},
    {RouletteRewardType::ADD_COIN, 25, 25, 0.35f},
    {RouletteRewardType::ADD_COIN, 100, 100, 0.05f},
}};

/// Failures in a stage before the play screen offers the wheel.
inline constexpr int MAX_TRY_COUNT = 3;
/// It is not offered once this many prizes were taken without a video.
inline constexpr int MAX_NOT_WATCH_AD = 5;
/// Seconds that the offer stays: at first, and when carried into the next stage.
inline constexpr float ENTRANCE_MAX_SHOW_TIME = 45;
inline constexpr float ENTRANCE_MAX_SHOW_TIME_PRE_LEVEL = 10;

/// The slot that the first-spin wheel gives the very first time.
inline constexpr int FIRST_REWARD = 4;
/// After this many coin prizes without a video in one day, it gives only that slot.
inline constexpr int ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT = 2;
inline constexpr int ROULETTE_COIN_NOT_WATCH_AD_REWARD = 4;

}  // namespace RouletteDefine

}  // namespace cabinet
