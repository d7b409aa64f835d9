#pragma once

#include <memory>

#include "lobby/mission/mission_data.h"
#include "lobby/mission/mission_info.h"

namespace cabinet {

/// Starts the record of a mission of one check type.
class AbstractMissionInfoFactory {
 public:
  virtual ~AbstractMissionInfoFactory() = default;

  /// Made now, with no stage claimed.
  MissionInfo CreateMissionInfo(const MissionData& missionData) const;

 private:
  /// What the player is credited with from before the record existed.
  virtual int StartCount(const MissionData&) const { return 0; }
};

class GameMinuteMissionInfoFactory final : public AbstractMissionInfoFactory {};
class CompleteLevelUnuseTipMissionInfoFactory final : public AbstractMissionInfoFactory {};
class UseTipMissionInfoFactory final : public AbstractMissionInfoFactory {};
class CompleteGameAnyLevelMissionInfoFactory final : public AbstractMissionInfoFactory {};
class WatchVideoMissionInfoFactory final : public AbstractMissionInfoFactory {};

/// Credits today.
class LoginDayMissionInfoFactory final : public AbstractMissionInfoFactory {
  int StartCount(const MissionData&) const override { return 1; }
};

/// Credits the modes already bought.
class UnlockModeMissionInfoFactory final : public AbstractMissionInfoFactory {
 public:
  /// How many of the game's priced modes are fully open.
  static int GetUnlockCount(GameName gameName);

 private:
  int StartCount(const MissionData& missionData) const override;
};

/// Credits 1 when every game in scope is fully passed.
class CompleteGameAllLevelMissionInfoFactory final : public AbstractMissionInfoFactory {
  int StartCount(const MissionData& missionData) const override;
};

/// Credits 1 when the mission's level is passed in some game in scope.
class CompleteGameSpecifiedLevelMissionInfoFactory final : public AbstractMissionInfoFactory {
  int StartCount(const MissionData& missionData) const override;
};

/// Null for a number that names no check type.
std::unique_ptr<AbstractMissionInfoFactory> MakeMissionInfoFactory(MissionCheckType checkType);

}  // namespace cabinet
