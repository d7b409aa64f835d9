#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/base/singleton.h"

namespace cabinet {

/// Stopwatches on game time that can be paused. An id without a counter does nothing, or gives 0.
class ActiveTimeCounter : public Singleton<ActiveTimeCounter> {
 public:
  using Id = std::uint32_t;

  /// Ids count up from 1.
  Id CreateTimeCounter();
  void RemoveTimeCounter(Id id);

  void TimeStart(Id id);
  void TimePause(Id id);
  void TimeContinue(Id id);
  /// Seconds since the start, without the pauses.
  float GetTime(Id id);

 private:
  struct TimeCounter {
    float startTime = 0;
    /// When the current pause began.
    std::optional<float> endTime;
    float pauseTime = 0;
  };

  TimeCounter* Find(Id id);

  Id _timeId = 0;
  std::map<Id, TimeCounter> _dicTimeCounter;
};

}  // namespace cabinet
