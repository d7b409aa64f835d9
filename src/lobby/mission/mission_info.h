#pragma once

#include <string>

#include "platform/host/calendar.h"

namespace cabinet {

class Json;

/// The player's progress on one mission.
struct MissionInfo {
  /// Throws a `DataError` when the value is not what `ToJson` writes.
  static MissionInfo FromJson(const Json& json);
  std::string ToJson() const;

  bool operator==(const MissionInfo&) const = default;

  /// How many stages are claimed, which is the index of the next one.
  int stageIndex = 0;
  /// The total so far. It grows on past the claimed stages.
  int checkCount = 0;
  /// When the record was made or last counted.
  host::DateTime checkCountLastUpdateTime;
};

}  // namespace cabinet
