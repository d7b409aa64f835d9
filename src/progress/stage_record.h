#pragma once

#include <string>

#include "progress/game_slt_info.h"

namespace cabinet {

class Json;

/// The best result of one stage.
struct StageRecord {
  /// The mode's level number.
  int lv = 0;
  int stg = 0;
  /// Seconds; fewer are better.
  int t = 0;

  /// Throws a `DataError` unless it names a mode and a stage.
  static StageRecord FromJson(const Json& json);
  Json ToJson() const;

  std::string Key() const { return LevelKey(lv, stg); }
  bool operator==(const StageRecord&) const = default;
};

}  // namespace cabinet
