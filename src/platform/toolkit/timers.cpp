/*
 * Counts frame time for each timer and calls back those whose interval is over. Removal only
 * empties the callback, and the next Update drops the timer, so callbacks may add and remove
 * timers freely.
 */
#include "platform/toolkit/timers.h"

namespace cabinet::tk {

void Timers::Add(float interval, int repeat, Action callback) {
  Remove(callback);
  _timers.push_back(std::make_shared<Timer>(interval, repeat, std::move(callback)));
}

void Timers::Remove(const Action& callback) {
  for (const auto& timer : _timers) {
    if (timer->callback == callback) timer->callback = nullptr;
  }
}

void Timers::RemoveOwner(const Tracked* owner) {
  for (const auto& timer : _timers) {
    if (timer->callback.IsOwnedBy(owner)) timer->callback = nullptr;
  }
}

void Timers::Update(float seconds) {
  // Sums of frame times fall a hair short of round intervals, which would cost a whole frame.
  constexpr double SLACK = 1e-5;
  std::erase_if(_timers, [](const auto& timer) { return !timer->callback; });
  // A copy, since a callback that adds a timer may reallocate the list.
  for (const auto& timer : std::vector(_timers)) {
    timer->elapsed += seconds;
    if (timer->elapsed + SLACK < timer->interval) continue;
    timer->elapsed -= timer->interval;
    // After a long frame the missed calls are dropped, not made up for.
    if (timer->elapsed > timer->interval) timer->elapsed = 0;
    const Action callback = timer->callback;
    if (timer->repeat > 0 && --timer->repeat == 0) timer->callback = nullptr;
    callback();
  }
}

}  // namespace cabinet::tk
