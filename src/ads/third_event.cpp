#include "ads/third_event.h"

namespace cabinet::ThirdSdk {

void ThirdEvent::AddListener(THIRD_EVENT_TYPE eventType, PayloadListener listener) {
  RemoveListener(eventType, listener);
  _list[eventType].Append(std::move(listener));
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE eventType, const PayloadListener& listener) {
  const auto entry = _list.find(eventType);
  if (entry == _list.end()) return;
  entry->second.Remove(listener);
  if (entry->second.IsEmpty()) _list.erase(entry);
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE eventType, Payload param) const {
  if (!_eventMainThread) return;
  // The action may outlast this bus, so it asks for the one that is there when it runs.
  _eventMainThread([eventType, param = std::move(param)] {
    const auto& list = inst()._list;
    if (const auto entry = list.find(eventType); entry != list.end()) entry->second(param);
  });
}

}  // namespace cabinet::ThirdSdk
