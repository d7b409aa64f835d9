/*
 * Keeps the stage records of each lobby game in memory and writes them to the preferences as JSON.
 * FindRecords is the way in: it loads a game's records on first use and gives null for a game the
 * lobby does not list. Changes are made in memory, then Store writes that game's whole set, and on
 * request the single change goes to RemoteSaveManager. Some methods depend on an entry already
 * being in the map, so the order of loading, clearing and storing matters.
 */
#include "progress/stage_model.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/util/serialization.h"
#include "platform/base/log.h"
#include "progress/lobby_model.h"
#include "progress/prefs_def.h"
#include "progress/remote_save_manager.h"
#include "progress/stored_json.h"

namespace cabinet {
namespace {

/// The stored pairs as they stand, so that one bad record does not cost the player the others.
std::vector<std::pair<std::string, Json>> ReadStoredPairs(const Json& json) {
  const auto& keys = json["keys"].Items();
  const auto& values = json["values"].Items();
  std::vector<std::pair<std::string, Json>> pairs;
  // Keys and values are parallel arrays. With 3 keys and 2 values, the third key is ignored.
  for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
    pairs.emplace_back(keys[i].As<std::string>(), values[i]);
  }
  return pairs;
}

// Linear in the records, since a save may hold thousands that the catalogue no longer has.
StageModel::Records InitRecord(const std::string& prefsKey) {
  StageModel::Records records;
  const auto stored = ReadStoredJson(prefsKey, ReadStoredPairs);
  if (!stored) return records;
  // Maps a record's key to its position in records. Positions stay right because the loop only
  // appends or overwrites in place.
  std::unordered_map<std::string, std::size_t> placeOf;
  bool isAltered = false;
  for (const auto& [key, json] : *stored) {
    StageRecord record;
    try {
      record = StageRecord::FromJson(json);
    } catch (const DataError& error) {
      Log::Error("@StageModel skips record {} of \"{}\": {}", key, prefsKey, error.what());
      isAltered = true;
      continue;
    }
    // The record says which stage it is; the key is only made from it.
    if (record.Key() != key) {
      Log::Warning("@StageModel \"{}\" holds stage {} under {}, and keeps it as {}", prefsKey,
                   record.Key(), key, record.Key());
      isAltered = true;
    }
    // If two entries give the same stage, the lower time wins and takes the first one's place: 40
    // followed by 35 leaves 35. Equal times keep the first.
    const auto [place, isNew] = placeOf.try_emplace(record.Key(), records.size());
    if (isNew) {
      records.Append(record.Key(), record);
    } else if (StageRecord& held = (records.begin() + place->second)->second; record.t < held.t) {
      held = record;
    }
  }
  // After a skipped or renamed record, the next Store would write something other than what
  // prefsKey holds now, so SetAside is called before that can happen.
  if (isAltered) host::Prefs::inst().SetAside(prefsKey);
  return records;
}

}  // namespace

std::string StageModel::GetGameRecordKey(GameName gameName) {
  // The same key names the stored preference and the game's member in the remote document.
  // Changing one would cut off records already saved under it.
  switch (gameName) {
    case GameName::ONE_LINE: return PrefsDef::ONE_LINE;
    case GameName::COLOR_FILL: return PrefsDef::COLOR_FILL;
    case GameName::PLUMBER: return PrefsDef::PLUMBER;
    case GameName::MAZE_DASH: return PrefsDef::MAZE_DASH;
    case GameName::TANGRAM: return PrefsDef::TANGRAM;
    case GameName::SUDOKU: return PrefsDef::SUDOKU;
    case GameName::ESCAPE: return PrefsDef::ESCAPE;
    default: return EnumName(gameName);
  }
}

StageModel::Records* StageModel::FindRecords(GameName gameName) {
  if (std::ranges::count(LobbyModel::inst().lstGames, gameName) == 0) return nullptr;
  // try_emplace makes an entry just once, so the preferences are read at the first access and
  // later changes in memory are not overwritten.
  const auto [entry, isNew] = _dicGameStageRecord.try_emplace(gameName);
  if (isNew) entry->second = InitRecord(GetGameRecordKey(gameName));
  return &entry->second;
}

int StageModel::CountRecords(GameName gameName) {
  const Records* records = FindRecords(gameName);
  return records ? static_cast<int>(records->size()) : 0;
}

// Returns a copy, so changing it does not alter the held record. An unlisted game and a stage
// without a record both give nullopt.
std::optional<StageRecord> StageModel::GetRecord(GameName gameName, int level, int stage) {
  const Records* records = FindRecords(gameName);
  const StageRecord* record = records ? records->Find(GetRecordKey(level, stage)) : nullptr;
  return record ? std::optional(*record) : std::nullopt;
}

bool StageModel::HasPassed(GameName name, GameMode mode, int stage) {
  // The existence of a record is what counts as a pass; its time is not looked at.
  return GetRecord(name, LevelOf(mode), stage).has_value();
}

void StageModel::UpdateRecord(GameName gameName, int level, int stage, int passSecond) {
  const auto best = GetRecord(gameName, level, stage);
  // Only a strictly shorter time replaces the best: against 40, a 39 is saved and another 40 is
  // not.
  if (!best || passSecond < best->t) ForceUpdateRecord(gameName, {level, stage, passSecond});
}

// Replaces the held record even if the new time is longer. A game outside the lobby is ignored
// without a message.
void StageModel::ForceUpdateRecord(GameName gameName, const StageRecord& newRecord,
                                   bool saveToRemote) {
  Records* records = FindRecords(gameName);
  if (!records) return;
  records->Set(newRecord.Key(), newRecord);
  SaveRecord(gameName, newRecord, saveToRemote);
}

void StageModel::SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote) {
  Store(gameName);
  if (saveToRemote) RemoteSaveManager::inst().SaveOneStageRecord(gameName, stageRecord);
}

void StageModel::DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote) {
  Records* records = FindRecords(gameName);
  if (!records) return;
  records->Remove(GetRecordKey(level, stage));
  Store(gameName);
  if (saveToRemote) RemoteSaveManager::inst().DeleteOneStageRecord(gameName, level, stage);
}

void StageModel::DeleteRecords(GameName gameName, const std::vector<StageRecord>& stageRecords,
                               bool saveToRemote) {
  Records* records = FindRecords(gameName);
  if (!records || stageRecords.empty()) return;
  std::unordered_set<std::string> keys;
  for (const StageRecord& record : stageRecords) keys.insert(record.Key());
  // Collecting the keys first lets one pass and one Store handle the whole list, while the remote
  // save is told of each record singly.
  records->RemoveIf([&](const auto& entry) { return keys.contains(entry.first); });
  Store(gameName);
  if (!saveToRemote) return;
  for (const StageRecord& record : stageRecords) {
    RemoteSaveManager::inst().DeleteOneStageRecord(gameName, record.lv, record.stg);
  }
}

void StageModel::ClearAllData() {
  // Indexing creates an empty entry even for a game not loaded yet. FindRecords then finds it and
  // does not read the old records back. The stored text stays as it is until Store runs.
  for (const GameName game : LobbyModel::inst().lstGames) _dicGameStageRecord[game].clear();
}

void StageModel::StoreAll() {
  for (const GameName game : LobbyModel::inst().lstGames) {
    // FindRecords loads a game not used so far, so that its stored records are not replaced by an
    // empty set.
    if (FindRecords(game)) Store(game);
  }
}

void StageModel::Store(GameName gameName) {
  // Indexing would create an empty entry for a game that was not loaded and then store that, so
  // callers go through FindRecords first.
  const Serialization<std::string, StageRecord> stored(_dicGameStageRecord[gameName]);
  host::Prefs::inst().SetString(GetGameRecordKey(gameName), stored.ToJson().Dump());
}

}  // namespace cabinet
