/*
 * Runs the missions: loads their definitions and records, counts the player's activity and hands
 * out rewards. `Init` fills two tables in the model, keyed by the same ids, and starts the timers.
 * Activity goes through `AddCheckCount`, which picks the matching missions, to `Count`, which
 * updates and saves the record and then sends a message. Claiming moves a record's stage index on
 * and leaves its count alone.
 */
#include "lobby/mission/mission_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ads/ad_global_def.h"
#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "core/asset_manager.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "core/time_tool.h"
#include "lobby/mission/mission_info_factory.h"
#include "lobby/mission/mission_model.h"
#include "lobby/reward/coin_reward.h"
#include "platform/base/log.h"
#include "platform/host/prefs.h"
#include "progress/daily_data_model.h"
#include "progress/prefs_def.h"
#include "progress/stored_json.h"

namespace cabinet {
namespace {

std::string RecordKey(const MissionData& mission) {
  return Format(PrefsDef::MISSION_INFO, mission.id);
}

void SaveRecord(const MissionData& mission, const MissionInfo& info) {
  host::Prefs::inst().SetString(RecordKey(mission), info.ToJson());
}

bool WasCountedToday(const MissionInfo& info) {
  return TimeTool::IsSameDay(info.checkCountLastUpdateTime, host::Calendar::inst().Now());
}

/// The stored record while it still holds, or else a fresh one.
MissionInfo LoadRecord(const MissionData& mission, const AbstractMissionInfoFactory& factory) {
  // A one-time mission keeps its record whatever its age, a daily one only if it was made or last
  // counted today.
  const auto stored = ReadStoredJson(RecordKey(mission), MissionInfo::FromJson);
  if (stored && (mission.missionType == MissionType::ONCE || WasCountedToday(*stored))) {
    return *stored;
  }
  const MissionInfo fresh = factory.CreateMissionInfo(mission);
  // Stored at once, so the next launch finds this record instead of working out the starting
  // credit again.
  SaveRecord(mission, fresh);
  return fresh;
}

}  // namespace

MissionManager::MissionManager() : _modelMission(MissionModel::inst()) {}

void MissionManager::Init() {
  // Later calls must not start the timers a second time. The flag is set before loading, so a
  // failed load is not tried again either.
  if (_isInit) return;
  _isInit = true;
  if (const auto text = AssetManager::LoadText(MissionDefine::DATA_PATH)) {
    Load(*text);
  } else {
    Log::Error("load mission data error!!!");
  }
}

void MissionManager::Load(std::string_view document) {
  const auto missions = ParseMissionTable(document);
  // No timer has been started yet, so a bad document leaves nothing counting.
  if (!missions) return;
  for (const auto& [id, mission] : *missions) {
    // A mission enters both tables or neither, which lets the other methods look up its record
    // without a check.
    if (const auto factory = MakeMissionInfoFactory(mission.checkType)) {
      _modelMission.dicMissionData.Set(id, mission);
      _modelMission.dicMissionInfo.Set(id, LoadRecord(mission, *factory));
    } else {
      Log::Error(
          "MissionManager.GetMissionManager : create mission manager fail!missionCheckType={}",
          mission.checkType);
    }
  }
  _modelMission.anyMissionReward = host::Prefs::inst().GetInt(PrefsDef::ANY_MISSION_REWARD) != 0;

  // Timers, since a play window that closes stops every routine of `Core`.
  CheckDay();
  // Checking each second credits a new day shortly after midnight while the app stays open.
  TimeManager::Add(1.f, {this, &MissionManager::CheckDay}, true);
  TimeManager::Add(60.f, {this, [this] { AddCheckCount(MissionCheckType::GAME_MINUTE); }}, true);
}

void MissionManager::AddCheckCount(MissionCheckType checkType, int checkCount,
                                   GameName specifiedGame, std::string_view specifiedLevel) {
  for (const auto& [id, mission] : _modelMission.dicMissionData) {
    if (mission.checkType != checkType) continue;
    // The zero value of `GameName` means that the activity belongs to no particular game, and
    // skips the scope test.
    if (specifiedGame != GameName{} && !mission.Covers(specifiedGame)) continue;
    // Level keys are compared as text, so the caller must spell them as the mission does.
    if (!mission.specifiedLevel.empty() && mission.specifiedLevel != specifiedLevel) continue;
    Count(mission, checkCount);
  }
}

void MissionManager::Count(const MissionData& mission, int steps) {
  MissionInfo& info = _modelMission.dicMissionInfo[mission.id];
  const int before = info.checkCount;
  // Stops at the largest int instead of overflowing: from 2,147,483,640, ten steps add only 7.
  info.checkCount += std::min(steps, std::numeric_limits<int>::max() - before);
  // This date also tells `CheckDay` that today is done and lets a daily record survive a restart
  // on the same day.
  info.checkCountLastUpdateTime = host::Calendar::inst().Now();
  SaveRecord(mission, info);

  // Looks for the first stage that this step crossed. With stages at 5 and 10, going from 4 to 6
  // finds stage 1, and going from 6 to 7 finds none, so a stage passed earlier is not reported
  // again.
  const auto reached = std::ranges::find_if(mission.lstStage, [&](const MissionStageData& stage) {
    return before < stage.checkCount && stage.checkCount <= info.checkCount;
  });
  if (reached != mission.lstStage.end()) {
    const int number = static_cast<int>(reached - mission.lstStage.begin()) + 1;
    GameAnalytics::inst().SendMissionEvent("quest_completed", mission.id, number);
  }
  if (HasMissionReward(mission.id)) ADTrader::inst().Load(AdSceneName::SCN_INSERT_QUEST);
  // Sent once the record is up to date, since the tab bar answers by asking `HasRewardMission`.
  Message::Send(MsgType::MISSION_CHECK_COUNT_UPDATE);
}

void MissionManager::CheckDay() {
  for (const auto& [id, mission] : _modelMission.dicMissionData) {
    const bool countsDays =
        std::ranges::count(MissionDefine::LST_DAY_ADD_MISSION, mission.checkType);
    // A fresh login record already credits today and carries today's date, so it is not counted
    // twice.
    if (countsDays && !WasCountedToday(_modelMission.dicMissionInfo[id])) Count(mission, 1);
  }
}

bool MissionManager::HasMissionReward(std::string_view missionId) const {
  const MissionData* mission = _modelMission.dicMissionData.Find(missionId);
  const MissionInfo* info = _modelMission.dicMissionInfo.Find(missionId);
  // The index equals the number of stages once all are claimed, so it must be tested before the
  // list is read.
  return mission && info && info->stageIndex < std::ssize(mission->lstStage) &&
         info->checkCount >= mission->lstStage[info->stageIndex].checkCount;
}

bool MissionManager::HasRewardMission() const {
  return std::ranges::any_of(_modelMission.dicMissionData,
                             [this](const auto& entry) { return HasMissionReward(entry.first); });
}

std::optional<int> MissionManager::TryGetMissionReward(std::string_view missionId) {
  if (!HasMissionReward(missionId)) return std::nullopt;
  // The check above has shown that the mission exists, so the pointer is not null.
  const MissionData& mission = *_modelMission.dicMissionData.Find(missionId);
  MissionInfo& info = _modelMission.dicMissionInfo[mission.id];

  // `exchange` returns the old flag, so the preference is written only on the first claim.
  if (!std::exchange(_modelMission.anyMissionReward, true)) {
    host::Prefs::inst().SetInt(PrefsDef::ANY_MISSION_REWARD, 1);
  }
  // Takes the reward at the old index and then moves on: claiming stage 0 leaves the index at 1,
  // which is also the number reported below. The coins are only returned, so paying them out is up
  // to the caller.
  const int coins = mission.lstStage[info.stageIndex++].rewardCoin;
  SaveRecord(mission, info);
  Message::Send(MsgType::MISSION_STAGE_UPDATE);
  GameAnalytics::inst().SendMissionEvent("quest_award", mission.id, info.stageIndex);
  return coins;
}

std::optional<int> MissionManager::TryGetAllMissionReward() {
  // Stays empty when nothing could be claimed, which differs from a total of 0 coins.
  std::optional<int> total;
  // Claims one stage at a time until none is due. With a count of 12 and stages
  // "5-10|10-20|20-50", this gives 10 + 20 = 30 coins and leaves the third stage.
  for (const auto& [id, mission] : _modelMission.dicMissionData) {
    while (const auto coins = TryGetMissionReward(id)) total = total.value_or(0) + *coins;
  }
  return total;
}

void MissionManager::GoToCompleteMission(std::string_view missionId) {
  const MissionData* mission = _modelMission.dicMissionData.Find(missionId);
  // Only missions about watching videos can be furthered from here; for others the call does
  // nothing.
  if (!mission || mission->checkType != MissionCheckType::WATCH_VIDEO_AD) return;
  const int watched = DailyDataModel::inst().WatchVideoCntInGame();
  // Once the day's limit of videos is reached, no further one is offered.
  if (watched >= ADGlobalDef::GAME_PLAY_TIP_VIDEO_TIMES_LIMIT) return;
  EarnCoinsByVideo([] { GameAnalytics::inst().CollectUIEvent("quest_ads"); });
}

}  // namespace cabinet
