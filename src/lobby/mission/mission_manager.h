#pragma once

#include <optional>
#include <string_view>

#include "lobby/mission/mission_define.h"
#include "platform/base/handle.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet {

struct MissionData;
struct MissionInfo;
struct MissionModel;

/// Counts the player's activity towards the missions, and hands out their rewards. Every change is
/// stored at once.
class MissionManager : public Tracked, public Singleton<MissionManager> {
 public:
  MissionManager();

  /// Loads the missions, and starts counting minutes and days. Needs the catalogue. Only the first
  /// call does anything; until then there are no missions.
  void Init();
  /// The same from the given definitions.
  void Load(std::string_view document);

  /// Counts for every mission of the type that covers the game and the level key, either of which
  /// may be left out. Sends `MISSION_CHECK_COUNT_UPDATE` for each.
  void AddCheckCount(MissionCheckType checkType, int checkCount = 1, GameName specifiedGame = {},
                     std::string_view specifiedLevel = {});

  /// Whether the mission's next stage is reached.
  bool HasMissionReward(std::string_view missionId) const;
  /// Whether that holds for any mission.
  bool HasRewardMission() const;

  /// Claims the next stage if it is reached, and sends `MISSION_STAGE_UPDATE`. Gives the coins,
  /// which the caller must pay.
  [[nodiscard]] std::optional<int> TryGetMissionReward(std::string_view missionId);
  /// The same for every reached stage of every mission.
  [[nodiscard]] std::optional<int> TryGetAllMissionReward();

  /// Plays a video for coins when that is what the mission counts, and today's limit allows.
  void GoToCompleteMission(std::string_view missionId);

 private:
  void Count(const MissionData& mission, int steps);
  void CheckDay();

  MissionModel& _modelMission;
  bool _isInit = false;
};

}  // namespace cabinet
