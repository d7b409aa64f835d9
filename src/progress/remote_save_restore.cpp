// The half of `RemoteSaveManager` that reads a remote document.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/base/log.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/remote_save_manager.h"
#include "progress/stage_model.h"

namespace cabinet {
namespace {

// The text is handed to ReadJson as its label and starts the log line when UseRemoteCoverLocal
// gives up.
constexpr char BAD_DOCUMENT[] = "@RemoteSaveManager bad document";
/// The games whose records tell whether a remote document differs from local progress.
constexpr std::array COMPARED_GAMES{GameName::COLOR_FILL, GameName::ONE_LINE, GameName::SUDOKU,
                                    GameName::PLUMBER, GameName::MAZE_DASH};

/// One member of the document, checked and ready to be applied.
using Step = std::function<void()>;

/// Each entry's value is a JSON text of its own.
template <class T>
std::vector<T> ReadEntries(const Json& json, T (*read)(const Json&)) {
  // The member keys are dropped, since each entry's text carries what is needed. A DataError from
  // one entry ends the whole read.
  std::vector<T> entries;
  for (const auto& [key, text] : json.Members()) {
    entries.push_back(read(Json::Parse(text.template As<std::string>())));
  }
  return entries;
}

LockInfoStruct ReadLockInfo(const Json& json) {
  return {json.Get<GameName>("gameName"), json.Get<GameMode>("gameMode"),
          json.Get<int>("unlockCount")};
}

/// A record of a stage that the lobby does not have would be deleted at the next start, and would
/// count towards its mode until then.
void RestoreRecords(GameName game, const std::vector<StageRecord>& records) {
  const bool isInLobby = StageModel::inst().GetAllRecord(game) != nullptr;
  std::map<int, int> countByLevel;
  std::set<std::string> dropped;
  for (const StageRecord& record : records) {
    if (!isInLobby || !LobbyModel::inst().HasStage({game, ModeOfLevel(record.lv), record.stg})) {
      // insert reports true just for a key not met before, so a stage listed twice is skipped
      // twice but logged once.
      if (dropped.insert(record.Key()).second) {
        Log::Warning("@RemoteSaveManager drops the record \"{}/{}\": the lobby has no such stage",
                     StageModel::GetGameRecordKey(game), record.Key());
      }
      continue;
    }
    // The false keeps the record from being sent back to the remote save. Times are not compared
    // here.
    StageModel::inst().ForceUpdateRecord(game, record, false);
    ++countByLevel[record.lv];
  }
  // UseRemoteCoverLocal has cleared the pass numbers, so a level without a restored record gets
  // none here.
  for (const auto& [level, count] : countByLevel) {
    LobbyModel::inst().SavePassStageNum(game, ModeOfLevel(level), count, true);
  }
}

void RestoreUnlockCounts(const std::vector<LockInfoStruct>& infos) {
  for (const auto& [game, mode, count] : infos) {
    LobbyModel::inst().SaveUnlockCount(game, mode, count, false);
  }
}

// Converts the value at once and returns a call that merely applies it. bind_front holds its own
// copy of the converted value, so a conversion error shows up before a step has run.
Step ReadStep(const std::string& key, const Json& value) {
  CharModel* player = &CharModel::inst();
  if (key == RemoteKey::GOLD) {
    return std::bind_front(&CharModel::InitGoldFromRemote, player, value.As<int>());
  }
  if (key == RemoteKey::LAST_REWARD_DAY) {
    return std::bind_front(&CharModel::InitLastRewardTimeFromRemote, player, value.As<int>());
  }
  if (key == RemoteKey::REWARD_DAY_COUNT) {
    return std::bind_front(&CharModel::InitRewardDayCountFromRemote, player, value.As<int>());
  }
  if (key == RemoteKey::ONLINE_REWARD_TIME) {
    // Read through 64 bits because the upper half of the unsigned range does not fit an int:
    // 3000000000 passes unchanged.
    const auto time = static_cast<std::uint32_t>(value.As<std::int64_t>());
    return std::bind_front(&CharModel::InitOnlineRewardTimeFromRemote, player, time);
  }
  if (key == RemoteKey::LOGIN_RWD) {
    return std::bind_front(&CharModel::SaveLoginRwded, player, value.As<int>() > 0, false);
  }
  if (key == RemoteKey::UNLOCKED_INFO) {
    return std::bind_front(RestoreUnlockCounts, ReadEntries(value, ReadLockInfo));
  }
  for (const GameBrief& game : LobbyModel::inst().cfgGame().arrGameBrief) {
    if (key != StageModel::GetGameRecordKey(game.name)) continue;
    return std::bind_front(RestoreRecords, game.name, ReadEntries(value, StageRecord::FromJson));
  }
  // These two keys are known but have nothing to apply. An unknown key is logged, yet also gives
  // an empty step, so it does not fail the document.
  if (key != PrefsDef::TIPS_CNT && key != RemoteKey::FREE_UNLOCK_FOR_OLD_PLAYER) {
    Log::Error("unhandle save key:{}", key);
  }
  return [] {};
}

// Opens all stages of a mode with at least one pass: 3 passed of 100 sets the unlock count to 100.
// It reads the pass numbers that RestoreRecords saves, so it has to run after the steps.
void UnlockPlayedModes() {
  auto& lobby = LobbyModel::inst();
  for (const GameName game : lobby.lstGames) {
    for (const LevelInfo& info : lobby.GetGameBrief(game).arrInfos) {
      if (lobby.GetPassStageNum(game, info.mode) >= 1) {
        lobby.SaveUnlockCount(game, info.mode, info.stageNum);
      }
    }
  }
}

// Compares gold and the number of records per game, not their times. A document without gold
// differs; a game missing from it counts as 0 records.
bool DiffersFromLocal(const Json& json) {
  const Json* gold = json.Find(RemoteKey::GOLD);
  if (!gold || gold->As<int>() != CharModel::inst().gold()) return true;
  return std::ranges::any_of(COMPARED_GAMES, [&](GameName game) {
    const Json* records = json.Find(StageModel::GetGameRecordKey(game));
    return (records ? std::ssize(records->Members()) : 0) !=
           LobbyModel::inst().FetchPassCount(game);
  });
}

}  // namespace

void RemoteSaveManager::HandleRemoteJsonData(std::string_view jsonResult) const {
  // An empty result is taken as no difference.
  if (ReadJson(jsonResult, BAD_DOCUMENT, DiffersFromLocal).value_or(false)) {
    Log::Info("has different save");
  }
}

bool RemoteSaveManager::UseRemoteCoverLocal(const Json& jsonRoot) {
  // The whole document is turned into steps before local data is cleared, so a DataError here
  // returns false with local progress untouched.
  std::vector<Step> steps;
  bool isOldSave = true;
  try {
    for (const auto& [key, value] : jsonRoot.Members()) {
      steps.push_back(ReadStep(key, value));
      if (key == RemoteKey::FREE_UNLOCK_FOR_OLD_PLAYER) isOldSave = false;
    }
  } catch (const DataError& error) {
    Log::Error("{}: {}", BAD_DOCUMENT, error.what());
    return false;
  }

  LobbyModel::inst().ClearAllPassStageNum();
  StageModel::inst().ClearAllData();
  // A game that the document has no records of would otherwise get its old ones back on the
  // next launch.
  StageModel::inst().StoreAll();
  for (const Step& step : steps) step();
  if (isOldSave) {
    UnlockPlayedModes();
    SaveFreeUnlockForOldPlayer();
  }
  return true;
}

}  // namespace cabinet
