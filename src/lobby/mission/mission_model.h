#pragma once

#include "lobby/mission/mission_data.h"
#include "lobby/mission/mission_info.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// The missions and the player's progress on them. `MissionManager` fills and changes it.
struct MissionModel : Singleton<MissionModel> {
  /// By id, in the document's order. The two always hold the same ids.
  MissionTable dicMissionData;
  OrderedMap<std::string, MissionInfo> dicMissionInfo;

  /// Whether a reward was ever claimed.
  bool anyMissionReward = false;
  /// Set from the opening of the mission window to the first claim in it.
  bool needShowInsertAd = false;
};

}  // namespace cabinet
