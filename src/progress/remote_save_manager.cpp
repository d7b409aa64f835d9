/*
 * Turns each progress change into a path and a JSON value in one batch, where a later value for
 * the same path replaces the earlier one. The savers all end in `Put`, while deleting takes a path
 * out; both arm the same single timer. When it fires, the batch is emptied and the next change
 * starts a new round. The bulk methods read the local models and go through the same savers.
 */
#include "progress/remote_save_manager.h"

#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/stage_model.h"

namespace cabinet {
namespace {

constexpr float FLUSH_DELAY = 0.1f;

// Saving and deleting both build their path here, so that a delete finds the very entry a save has
// put in.
std::string RecordPath(GameName game, int level, int stage) {
  return Format("/{}/{}", StageModel::GetGameRecordKey(game),
                RemoteSaveManager::GetRecordKey(level, stage));
}

}  // namespace

void RemoteSaveManager::SaveGold(int gold) { Put(Format("/{}", RemoteKey::GOLD), gold); }
void RemoteSaveManager::SaveLastRewardDay(int lastDay) { Put(RemoteKey::LAST_REWARD_DAY, lastDay); }
void RemoteSaveManager::SaveLoginRwd(bool rwd) { Put(RemoteKey::LOGIN_RWD, rwd ? 1 : 0); }
void RemoteSaveManager::SaveTipsCnt(int tipsCnt) { Put(PrefsDef::TIPS_CNT, tipsCnt); }
void RemoteSaveManager::SaveAdToTipsCnt(int tipsCnt) { Put(PrefsDef::AD_TO_TIPS_CNT, tipsCnt); }

void RemoteSaveManager::SaveRewardDayCount(int dayCount) {
  Put(RemoteKey::REWARD_DAY_COUNT, dayCount);
}

void RemoteSaveManager::SaveOnlineRewardTime(std::uint32_t lastTime) {
  Put(RemoteKey::ONLINE_REWARD_TIME, lastTime);
}

void RemoteSaveManager::SaveLastAdToTipsTime(std::uint32_t lastAdToTipsTime) {
  // Stored as text, unlike the number that `SaveOnlineRewardTime` puts in, so a reader must parse
  // it.
  Put(PrefsDef::LAST_AD_TO_TIPS_TIME, std::to_string(lastAdToTipsTime));
}

void RemoteSaveManager::SaveOneStageRecord(GameName gameName, const StageRecord& stageRecord) {
  // Dumped first, so the value is a string that holds JSON and not a nested object, as in
  // `SaveGameModeUnlockCount`.
  Put(RecordPath(gameName, stageRecord.lv, stageRecord.stg), stageRecord.ToJson().Dump());
}

void RemoteSaveManager::DeleteOneStageRecord(GameName gameName, int level, int stage) {
  _dicForSave.Remove(RecordPath(gameName, level, stage));
  SetSaveDicDirty();
}

void RemoteSaveManager::SaveGameModeUnlockCount(GameName gameName, GameMode gameMode,
                                                int unlockCount) {
  const Json info =
      Json::Object({{"gameName", gameName}, {"gameMode", gameMode}, {"unlockCount", unlockCount}});
  Put(Format("/{}/{}_{}", RemoteKey::UNLOCKED_INFO, gameName, gameMode), info.Dump());
}

void RemoteSaveManager::SaveFreeUnlockForOldPlayer() {
  Put(RemoteKey::FREE_UNLOCK_FOR_OLD_PLAYER, true);
}

void RemoteSaveManager::UseLocalCoverRemote() {
  const auto& player = CharModel::inst();
  SaveGold(player.gold());
  SaveLastRewardDay(player.lastRewardDay());
  SaveRewardDayCount(player.rewardDayCount());
  SaveAllStageRecord();
  SaveLoginRwd(player.isLoginRwded());
  SaveAllGameModeUnlockCount();
  SaveFreeUnlockForOldPlayer();
}

void RemoteSaveManager::SaveAllStageRecord() {
  for (const GameName game : LobbyModel::inst().lstGames) {
    // The result is dereferenced unchecked, so each listed game must have a collection, even an
    // empty one.
    for (const auto& [key, record] : *StageModel::inst().GetAllRecord(game)) {
      SaveOneStageRecord(game, record);
    }
  }
}

void RemoteSaveManager::SaveAllGameModeUnlockCount() {
  auto& lobby = LobbyModel::inst();
  for (const GameName game : lobby.lstGames) {
    for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos) {
      SaveGameModeUnlockCount(game, info.mode, lobby.GetUnlockCount(game, info.mode));
    }
  }
}

void RemoteSaveManager::Put(std::string path, Json value) {
  _dicForSave.Set(std::move(path), std::move(value));
  SetSaveDicDirty();
}

void RemoteSaveManager::SetSaveDicDirty() {
  // A running timer is left alone, so steady changes cannot put the flush off: those at 0, 0.05
  // and 0.09 seconds all go at about 0.1.
  if (_timeIdSave != 0) return;
  _timeIdSave = TimeManager::Add(FLUSH_DELAY, {this, &RemoteSaveManager::OnSaveTimer}, false);
}

void RemoteSaveManager::OnSaveTimer() {
  _dicForSave.clear();
  // Zero means that no timer runs. Without this reset, `SetSaveDicDirty` would return early from
  // then on and later changes would never be flushed.
  _timeIdSave = 0;
}

}  // namespace cabinet
