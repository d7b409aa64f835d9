#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet::host {

/// Carries work from any thread to the main one. `inst()` must first be called on the main thread,
/// as the app does when it starts.
class Dispatcher : public Singleton<Dispatcher> {
 public:
  /// Runs the work in a later frame, in the order posted. An `Action` will do.
  void Post(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(work));
  }

  /// Runs what was posted before the call. The frame loop calls it.
  void RunPending() {
    std::unique_lock lock(_mutex);
    const auto pending = std::exchange(_queue, {});
    lock.unlock();
    for (const auto& work : pending) work();
  }

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _queue;
};

}  // namespace cabinet::host
