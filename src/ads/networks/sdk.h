#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "ads/mediation/ad_unit_base.h"
#include "ads/mediation/ad_util.h"

// What the adapters share. Each network's header states what we need of its SDK, as an interface
// that a binding to the real one implements.

namespace cabinet::Ad {

/// One stream of an SDK's events. Any thread may raise them.
template <class SdkEvent>
class SdkEvents {
 public:
  void Raise(const SdkEvent& event) const {
    std::unique_lock lock(_mutex);
    const auto listeners = _listeners;
    lock.unlock();
    for (const auto& [id, listener] : listeners) listener(event);
  }

  /// The listener runs on the raising thread. Gives an id for `Unsubscribe`.
  int Subscribe(std::function<void(const SdkEvent&)> listener) {
    const std::lock_guard lock(_mutex);
    _listeners[++_lastId] = std::move(listener);
    return _lastId;
  }

  void Unsubscribe(int id) {
    const std::lock_guard lock(_mutex);
    _listeners.erase(id);
  }

  std::size_t ListenerCount() const {
    const std::lock_guard lock(_mutex);
    return _listeners.size();
  }

 private:
  mutable std::mutex _mutex;
  std::map<int, std::function<void(const SdkEvent&)>> _listeners;
  int _lastId = 0;
};

/// The app's binding to one SDK, set before the deployment. Without one, no unit of it ever loads.
template <class Sdk>
std::shared_ptr<Sdk>& InstalledSdk() {
  return Instance<std::shared_ptr<Sdk>>();
}

/// A unit that is driven by one kind of SDK event.
template <class SdkEvent>
class SdkUnit : public ADUnitBase {
 public:
  /// Main thread only.
  virtual void OnSdkEvent(const SdkEvent& event) = 0;

 protected:
  /// Until the unit is disposed, brings the events to `OnSdkEvent` by way of the main-thread hook.
  void ListenTo(std::shared_ptr<SdkEvents<SdkEvent>> events) {
    const Delegate<void(const SdkEvent&)> deliver(this, [this](const SdkEvent& event) {
      if (!IsDisposed()) OnSdkEvent(event);
    });
    _events = std::move(events);
    _subscription = _events->Subscribe(
        [deliver, mainThread = ADUtil::inst().calleeMainThread](const SdkEvent& event) {
          mainThread([deliver, event] { deliver(event); });
        });
  }

  void OnDispose() override {
    if (_events) _events->Unsubscribe(_subscription);
    ADUnitBase::OnDispose();
  }

 private:
  std::shared_ptr<SdkEvents<SdkEvent>> _events;
  int _subscription = 0;
};

/// A network's unit for the record's format, or null for a format that it does not serve.
template <class Interstitial, class RewardVideo>
ADUnitBase* GenByFormat(const AdUnitRawData& info) {
  if (info.adType == AD_TYPE::INTERSTITIAL) return ADUnitBase::GenUint<Interstitial>(info);
  if (info.adType == AD_TYPE::VIDEO) return ADUnitBase::GenUint<RewardVideo>(info);
  return nullptr;
}

/// The network's own ids of its units; none when `appId` switches the network off.
inline std::vector<std::string> ActiveUnitKeys(const AdCfg& cfg, AD_CHANNEL channel,
                                               std::string_view appId) {
  std::vector<std::string> keys;
  if (appId.empty() || appId == "0") return keys;
  for (const AdUnitRawData& unit : cfg.units) {
    if (unit.adChannel == channel) keys.push_back(unit.unit);
  }
  return keys;
}

}  // namespace cabinet::Ad
