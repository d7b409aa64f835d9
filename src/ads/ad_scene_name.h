/*
 * Holds the names that callers pass to ADTrader, which looks up a scene by each. A name has to
 * match the deployed configuration letter for letter, because one that finds no scene is passed
 * over without an error, so a misspelling shows up only as a missing ad.
 */
#pragma once

/// The places at which the game asks for an ad.
namespace cabinet::AdSceneName {

inline constexpr char SCN_BANNER[] = "scn_banner";
inline constexpr char SCN_INSERT_SETTLE[] = "scn_insert_settle";
inline constexpr char SCN_INSERT_GAME_START[] = "scn_insert_game_start";
inline constexpr char SCN_INSERT_GAME_EXIT[] = "scn_insert_game_exit";
inline constexpr char SCN_INSERT_QUEST[] = "scn_insert_quest";
inline constexpr char SCN_INSERT_AWAKE[] = "scn_insert_awake";
inline constexpr char SCN_NATIVE_SETTLE[] = "scn_native_settle";
inline constexpr char SCN_VIDEO_SETTLE[] = "scn_video_settle";
inline constexpr char SCN_VIDEO_COMMON[] = "scn_video_common";
inline constexpr char SCN_VIDEO_SHOP_CLOSE[] = "scn_video_shop_close";
inline constexpr char SCN_VIDEO_LOGIN[] = "scn_video_login";
inline constexpr char SCN_VIDEO_UNLOCK[] = "scn_video_unlock";
inline constexpr char SCN_VIDEO_TIMEGIFT[] = "scn_video_timegift";

}  // namespace cabinet::AdSceneName
