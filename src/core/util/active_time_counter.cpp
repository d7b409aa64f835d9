/*
 * Keeps one record per id, holding the start, the running pause and the sum of finished pauses,
 * and works out the elapsed time from these when asked, so nothing has to be updated each frame.
 */
#include "core/util/active_time_counter.h"

#include "platform/host/clock.h"

namespace cabinet {
namespace {

float Now() { return static_cast<float>(host::Clock::inst().Time()); }

}  // namespace

ActiveTimeCounter::Id ActiveTimeCounter::CreateTimeCounter() {
  _dicTimeCounter[++_timeId] = {};
  return _timeId;
}

void ActiveTimeCounter::RemoveTimeCounter(Id id) { _dicTimeCounter.erase(id); }

void ActiveTimeCounter::TimeStart(Id id) {
  // A fresh record also clears earlier pauses, so this restarts a used counter.
  if (TimeCounter* counter = Find(id)) *counter = {.startTime = Now()};
}

void ActiveTimeCounter::TimePause(Id id) {
  TimeCounter* counter = Find(id);
  // A second pause keeps the first one's moment.
  if (counter && !counter->endTime) counter->endTime = Now();
}

void ActiveTimeCounter::TimeContinue(Id id) {
  TimeCounter* counter = Find(id);
  if (!counter || !counter->endTime) return;
  counter->pauseTime += Now() - *counter->endTime;
  counter->endTime.reset();
}

float ActiveTimeCounter::GetTime(Id id) {
  const TimeCounter* counter = Find(id);
  // Started at 10, paused from 14 to 17: at 20 this gives 20 - 10 - 3 = 7.
  return counter ? counter->endTime.value_or(Now()) - counter->startTime - counter->pauseTime : 0;
}

ActiveTimeCounter::TimeCounter* ActiveTimeCounter::Find(Id id) {
  const auto found = _dicTimeCounter.find(id);
  return found == _dicTimeCounter.end() ? nullptr : &found->second;
}

}  // namespace cabinet
