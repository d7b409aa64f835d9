#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model_base.h"
#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"
#include "progress/stage_record.h"

namespace cabinet {

/// Which stages have been won, and in what time. Only the games of `LobbyModel::lstGames` have
/// records. A game's are read from the preference store when first asked for, and written back
/// whole on every change. `level` is a mode's level number.
class StageModel : public ModelBase, public Singleton<StageModel> {
 public:
  /// By record key, oldest first.
  using Records = OrderedMap<std::string, StageRecord>;

  static std::string GetRecordKey(int level, int stage) { return LevelKey(level, stage); }
  /// The preference that holds the game's records.
  static std::string GetGameRecordKey(GameName gameName);

  /// Null for a game that has no records to keep.
  const Records* GetAllRecord(GameName gameName) { return FindRecords(gameName); }
  int CountRecords(GameName gameName);
  std::optional<StageRecord> GetRecord(GameName gameName, int level, int stage);
  bool HasPassed(GameName name, GameMode mode, int stage);

  /// Keeps the result when it is the first, or faster than the best.
  void UpdateRecord(GameName gameName, int level, int stage, int passSecond);
  void ForceUpdateRecord(GameName gameName, const StageRecord& newRecord, bool saveToRemote = true);
  void DeleteRecord(GameName gameName, int level, int stage, bool saveToRemote = true);
  /// As `DeleteRecord` for each, in their order, but writes the game's records once.
  void DeleteRecords(GameName gameName, const std::vector<StageRecord>& stageRecords,
                     bool saveToRemote = true);
  /// Forgets every record, in memory only.
  void ClearAllData();
  /// Writes every game's records as they are in memory.
  void StoreAll();

 private:
  Records* FindRecords(GameName gameName);
  void SaveRecord(GameName gameName, const StageRecord& stageRecord, bool saveToRemote);
  void Store(GameName gameName);

  std::map<GameName, Records> _dicGameStageRecord;
};

}  // namespace cabinet
