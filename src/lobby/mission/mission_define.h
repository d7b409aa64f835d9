#pragma once

#include <array>

namespace cabinet {

enum class MissionType {
  /// Progress is kept for ever.
  ONCE,
  /// Progress starts again at the first launch of each day.
  DAILY,
};

/// The activity that a mission counts. Levels count only the first time they are won.
enum class MissionCheckType {
  GAME_MINUTE = 1,
  LOGIN_DAY,
  COMPLETE_LEVEL_UNUSE_TIP,
  UNLOCK_MODE,
  USE_TIP,
  COMPLETE_GAME_ANY_LEVEL,
  COMPLETE_GAME_ALL_LEVEL,
  WATCH_VIDEO_AD,
  COMPLETE_GAME_SPECIFIED_LEVEL,
};

namespace MissionDefine {

inline constexpr char DATA_PATH[] = "bundle/missionData";
/// The play screen shows its mission button from this many stages won, in all games together.
inline constexpr int SHOW_ENTRANCE_IN_GAME_NEED_PASS = 10;
/// What counts once on each day that the app runs.
inline constexpr std::array LST_DAY_ADD_MISSION{MissionCheckType::LOGIN_DAY};

}  // namespace MissionDefine

}  // namespace cabinet
