#pragma once

#include <cstdint>

#include "platform/base/delegate.h"

namespace cabinet {

/// Ids count up from 1 and are never reused, so 0 can stand for "no timer".
using TimerId = std::uint32_t;

/// The app's timers, advanced once a frame by `Core`. A timer runs at most once a frame, and ends
/// by itself when its callback's owner is freed. `target` only tags it for `Remove(target)`.
///
///     TimeManager::Add(0.5f, {this, &PlayWindow::ShowGuide}, false, this);
class TimeManager {
 public:
  /// Runs every `interval` seconds, `repeatCount` times; for ever when that is 0 or less.
  static TimerId Add(float interval, Action callBack, int repeatCount,
                     const Tracked* target = nullptr);
  /// Runs once, or for ever.
  static TimerId Add(float delaySecond, Action callBack, bool isLoop,
                     const Tracked* target = nullptr);
  /// Runs once, in the next frame.
  static TimerId CallLater(Action callback, const Tracked* target = nullptr);

  static void Remove(TimerId timerId);
  /// Removes all of the callback's timers, or only the newest. Gives how many it had.
  static int Remove(const Action& callback, bool removeAll);
  static void Remove(const Tracked* target);
  static void ClearInvoke();

  /// The sum of all frame times, in seconds.
  static float GetPlayingTime();

  /// Every callback that falls due runs, even when an earlier one removes its timer. One that
  /// throws is logged, and loses all of its timers.
  static void Update(float deltaTime);
};

}  // namespace cabinet
