#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"

namespace cabinet {

/// A list of listeners. Firing calls those that were listed when it began, in order, so a listener
/// may add and remove freely. Listeners whose owner is freed drop out by themselves.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  /// Lists the listener last, unless it is listed already.
  void Add(Listener listener) {
    if (!Contains(listener)) Append(std::move(listener));
  }

  /// Lists the listener last, even when it is listed already.
  void Append(Listener listener) {
    std::erase_if(_listeners, [](const Listener& listed) { return !listed; });
    if (listener) _listeners.push_back(std::move(listener));
  }

  /// Makes it the only listener.
  void Set(Listener listener) {
    Clear();
    Append(std::move(listener));
  }

  /// Takes out the listener's last occurrence.
  void Remove(const Listener& listener) {
    for (std::size_t i = _listeners.size(); i-- > 0;) {
      if (_listeners[i] == listener) {
        _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  void RemoveOwner(const Tracked* owner) {
    std::erase_if(_listeners, [&](const Listener& listed) { return listed.IsOwnedBy(owner); });
  }

  void Clear() { _listeners.clear(); }

  bool Contains(const Listener& listener) const {
    for (const Listener& listed : _listeners) {
      if (listed == listener) return true;
    }
    return false;
  }

  bool IsEmpty() const {
    for (const Listener& listed : _listeners) {
      if (listed) return false;
    }
    return true;
  }

  void operator()(Args... args) const {
    if (_listeners.empty()) return;
    for (const Listener& listener : std::vector(_listeners)) listener(args...);
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace cabinet
