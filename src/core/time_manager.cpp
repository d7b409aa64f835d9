/*
 * Runs callbacks after a delay or at intervals, driven by Update. The timers live in one shared
 * table; Advance counts them down and copies out the callbacks that are due, and Update then runs
 * the copies. A callback may therefore add or remove timers without disturbing the countdown, but
 * removing one that is already due in this update does not stop its run.
 */
#include "core/time_manager.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/singleton.h"

namespace cabinet {
namespace {

constexpr float NEXT_FRAME_DELAY = 0.001f;

struct TimerStruct {
  TimerId timerId;
  float timerDelay;
  Action callBack;
  int repeatCount;
  Handle<const Tracked> target;
  /// Seconds until the next run.
  float curTime;
};

struct TimerTable {
  std::vector<TimerStruct> timers;
  float playingTime = 0;
  TimerId timeId = 0;
};

TimerTable& Table() { return Instance<TimerTable>(); }

/// Gives the callbacks that fall due, and drops the timers that are thereby spent.
std::vector<Action> Advance(std::vector<TimerStruct>& timers, float deltaTime) {
  std::vector<Action> due;
  for (TimerStruct& timer : timers) {
    timer.curTime -= deltaTime;
    if (timer.curTime > 0) continue;
    due.push_back(timer.callBack);
    // A count of 0 repeats without end. A spent timer loses its callback, which marks it for the
    // erase below.
    if (timer.repeatCount > 0 && --timer.repeatCount == 0) timer.callBack = nullptr;
    // The overshoot carries over: with a delay of 1, a timer at -0.2 next waits 0.8. When a frame
    // outlasts the delay, the backlog is cut to 0, so a timer runs at most once per update.
    timer.curTime = std::max(timer.curTime + timer.timerDelay, 0.f);
  }
  std::erase_if(timers, [](const TimerStruct& timer) { return !timer.callBack; });
  return due;
}

}  // namespace

TimerId TimeManager::Add(float interval, Action callBack, int repeatCount, const Tracked* target) {
  TimerTable& table = Table();
  table.timers.push_back(
      {++table.timeId, interval, std::move(callBack), repeatCount, target, interval});
  return table.timeId;
}

TimerId TimeManager::Add(float delaySecond, Action callBack, bool isLoop, const Tracked* target) {
  return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

TimerId TimeManager::CallLater(Action callback, const Tracked* target) {
  return Add(NEXT_FRAME_DELAY, std::move(callback), 1, target);
}

void TimeManager::Remove(TimerId timerId) {
  std::erase_if(Table().timers, [&](const TimerStruct& timer) { return timer.timerId == timerId; });
}

int TimeManager::Remove(const Action& callback, bool removeAll) {
  // The ids are collected first, because Remove erases from the vector that the loop walks.
  std::vector<TimerId> matches;
  for (const TimerStruct& timer : Table().timers) {
    if (timer.callBack == callback) matches.push_back(timer.timerId);
  }
  for (TimerId id : matches) {
    if (removeAll || id == matches.back()) Remove(id);
  }
  return static_cast<int>(matches.size());
}

void TimeManager::Remove(const Tracked* target) {
  // Timers without a target hold a null handle, which a null argument would match.
  if (!target) return;
  std::erase_if(Table().timers, [&](const TimerStruct& timer) { return timer.target == target; });
}

void TimeManager::ClearInvoke() { Table().timers.clear(); }

float TimeManager::GetPlayingTime() { return Table().playingTime; }

void TimeManager::Update(float deltaTime) {
  // Without this, a timer standing at exactly 0 would run although no time has passed.
  if (deltaTime == 0) return;
  Table().playingTime += deltaTime;
  for (const Action& callback : Advance(Table().timers, deltaTime)) {
    try {
      callback();
    } catch (const std::exception& failure) {
      // A callback that throws a std::exception loses all its timers, and the others that are due
      // still run.
      Remove(callback, true);
      Log::Error("{}", failure.what());
    }
  }
}

}  // namespace cabinet
