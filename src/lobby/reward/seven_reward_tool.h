#pragma once

#include "platform/base/singleton.h"

namespace cabinet {

/// The ladder of daily login rewards. Its state is in the player record.
class SevenRewardTool : public Singleton<SevenRewardTool> {
 public:
  /// Whether today's reward is still to be offered. Only the day of the year is compared.
  bool IsGetReward() const;

  /// The rung of the next reward, as an index into `GlobalData::DAY_REWARD`.
  int DayIndex() const;

  /// Marks today as collected and steps to the next rung; the first follows the seventh.
  void SaveRewardInfo();
};

}  // namespace cabinet
