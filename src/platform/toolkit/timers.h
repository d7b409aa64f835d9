#pragma once

#include <memory>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"

namespace cabinet::tk {

/// The toolkit's timers, known by their callbacks. One ends when its callback's owner is freed.
class Timers : public Singleton<Timers> {
 public:
  static constexpr int FOREVER = 0;

  /// Calls back `repeat` times, at most once a frame. Adding a callback again restarts its timer.
  void Add(float interval, int repeat, Action callback);
  void AddUpdate(Action callback) { Add(0, FOREVER, std::move(callback)); }
  void Remove(const Action& callback);
  void RemoveOwner(const Tracked* owner);

  void Update(float seconds);

 private:
  struct Timer {
    float interval;
    int repeat;
    Action callback;
    double elapsed = 0;
  };

  std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace cabinet::tk
