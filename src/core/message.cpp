/*
 * Keeps one Event per message type in a shared table, which sending, adding and removing all go
 * through.
 */
#include "core/message.h"

#include <map>

#include "platform/base/event.h"
#include "platform/base/singleton.h"

namespace cabinet {
namespace {

struct Bus {
  // A map leaves its entries in place when it grows, so a listener may add one for another type
  // while an Event is running.
  std::map<MsgType, Event<const Payload&>> listeners;
};

auto& Listeners() { return Instance<Bus>().listeners; }

}  // namespace

void Message::Send(MsgType type, const Payload& param) { Listeners()[type](param); }

void Message::AddListener(MsgType type, PayloadListener listener) {
  Listeners()[type].Append(std::move(listener));
}

void Message::RemoveListener(MsgType type, const PayloadListener& listener) {
  Listeners()[type].Remove(listener);
}

void Message::RemoveListeners(const Tracked* owner) {
  for (auto& [type, event] : Listeners()) event.RemoveOwner(owner);
}

}  // namespace cabinet
