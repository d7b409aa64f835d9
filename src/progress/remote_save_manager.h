#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time_manager.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"
#include "progress/stage_record.h"

namespace cabinet {

/// The names in a player's remote document, beside those of the games' records.
namespace RemoteKey {

inline constexpr char GOLD[] = "gold";
inline constexpr char LAST_REWARD_DAY[] = "lastRewardDay";
inline constexpr char REWARD_DAY_COUNT[] = "RewardDayCount";
inline constexpr char ONLINE_REWARD_TIME[] = "onlineRewardTime";
inline constexpr char LOGIN_RWD[] = "loginRwd";
inline constexpr char UNLOCKED_INFO[] = "unlockedInfo";
inline constexpr char FREE_UNLOCK_FOR_OLD_PLAYER[] = "freeUnlockForOldPlayer";

}  // namespace RemoteKey

/// How many stages of one mode are open.
struct LockInfoStruct {
  GameName gameName{};
  GameMode gameMode{};
  int unlockCount = 0;
};

/// Mirrors progress in the shape of a remote document. Changes gather in a batch of paths and
/// values, which is flushed a moment after the first. There is no transport: flushing drops it.
class RemoteSaveManager : public Tracked, public Singleton<RemoteSaveManager> {
 public:
  using Batch = OrderedMap<std::string, Json>;

  static std::string GetRecordKey(int level, int stage) { return LevelKey(level, stage); }

  void SaveGold(int gold);
  void SaveLastRewardDay(int lastDay);
  void SaveRewardDayCount(int dayCount);
  void SaveOnlineRewardTime(std::uint32_t lastTime);
  void SaveLoginRwd(bool rwd);
  void SaveTipsCnt(int tipsCnt);
  void SaveAdToTipsCnt(int tipsCnt);
  void SaveLastAdToTipsTime(std::uint32_t lastAdToTipsTime);
  void SaveOneStageRecord(GameName gameName, const StageRecord& stageRecord);
  void DeleteOneStageRecord(GameName gameName, int level, int stage);
  void SaveGameModeUnlockCount(GameName gameName, GameMode gameMode, int unlockCount);
  void SaveFreeUnlockForOldPlayer();

  /// What waits for the flush.
  const Batch& Pending() const { return _dicForSave; }

  /// Puts all local progress into the batch.
  void UseLocalCoverRemote();
  void SaveAllStageRecord();
  void SaveAllGameModeUnlockCount();
  /// Logs when the document differs from local progress, in coins or in stages won.
  void HandleRemoteJsonData(std::string_view jsonResult) const;
  /// Replaces local progress by the document's. A malformed one is logged, and changes nothing.
  bool UseRemoteCoverLocal(const Json& jsonRoot);

  /// Where a transport would follow the player's signing in and out.
  void InitControl() {}
  void OnLoginUpdate() {}

 private:
  void Put(std::string path, Json value);
  void SetSaveDicDirty();
  void OnSaveTimer();

  Batch _dicForSave;
  TimerId _timeIdSave = 0;
};

}  // namespace cabinet
