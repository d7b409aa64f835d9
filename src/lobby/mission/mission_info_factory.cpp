/*
 * Decides what count a new mission record starts with. `MakeMissionInfoFactory` picks the factory
 * for a check type, and `CreateMissionInfo` asks it for the starting count and stamps the record
 * with the current time. Three of the factories look up past progress in the lobby and stage
 * models, over the games in the mission's scope.
 */
#include "lobby/mission/mission_info_factory.h"

#include <algorithm>

#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"

namespace cabinet {

MissionInfo AbstractMissionInfoFactory::CreateMissionInfo(const MissionData& missionData) const {
  // `stageIndex` stays 0, so a credit that reaches the first stage can be claimed at once.
  return {.checkCount = StartCount(missionData),
          .checkCountLastUpdateTime = host::Calendar::inst().Now()};
}

int UnlockModeMissionInfoFactory::GetUnlockCount(GameName gameName) {
  LobbyModel& lobby = LobbyModel::inst();
  const auto isBought = [&](const LevelInfo& mode) {
    // With 60 stages, an unlock count of 60 makes the mode count and 59 does not. Modes without a
    // price are left out, as nobody buys them.
    return mode.unlockCoin > 0 && lobby.GetUnlockCount(gameName, mode.mode) >= mode.stageNum;
  };
  return static_cast<int>(std::ranges::count_if(lobby.GetGameBrief(gameName).arrInfos, isBought));
}

int UnlockModeMissionInfoFactory::StartCount(const MissionData& missionData) const {
  int count = 0;
  for (const GameName game : missionData.Scope()) count += GetUnlockCount(game);
  return count;
}

int CompleteGameAllLevelMissionInfoFactory::StartCount(const MissionData& missionData) const {
  // The bool becomes the count, 1 or 0; `all_of` is also true for an empty scope.
  return std::ranges::all_of(missionData.Scope(), LobbyUtils::IsCompleteAllLevel);
}

int CompleteGameSpecifiedLevelMissionInfoFactory::StartCount(const MissionData& missionData) const {
  return std::ranges::any_of(missionData.Scope(), [&](GameName game) {
    const auto stage = missionData.SpecifiedStage(game);
    // A level key that cannot be read yields no stage, and so no credit.
    return stage && StageModel::inst().HasPassed(game, stage->mode, stage->num);
  });
}

std::unique_ptr<AbstractMissionInfoFactory> MakeMissionInfoFactory(MissionCheckType checkType) {
  using enum MissionCheckType;
  using std::make_unique;
  switch (checkType) {
    case GAME_MINUTE: return make_unique<GameMinuteMissionInfoFactory>();
    case LOGIN_DAY: return make_unique<LoginDayMissionInfoFactory>();
    case COMPLETE_LEVEL_UNUSE_TIP: return make_unique<CompleteLevelUnuseTipMissionInfoFactory>();
    case UNLOCK_MODE: return make_unique<UnlockModeMissionInfoFactory>();
    case USE_TIP: return make_unique<UseTipMissionInfoFactory>();
    case COMPLETE_GAME_ANY_LEVEL: return make_unique<CompleteGameAnyLevelMissionInfoFactory>();
    case COMPLETE_GAME_ALL_LEVEL: return make_unique<CompleteGameAllLevelMissionInfoFactory>();
    case WATCH_VIDEO_AD: return make_unique<WatchVideoMissionInfoFactory>();
    case COMPLETE_GAME_SPECIFIED_LEVEL:
      return make_unique<CompleteGameSpecifiedLevelMissionInfoFactory>();
  }
  // Reached by a number cast from the mission document that matches no enumerator;
  // `MissionManager::Load` then logs it and skips the mission.
  return nullptr;
}

}  // namespace cabinet
