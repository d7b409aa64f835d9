#pragma once

#include "core/msg_type.h"
#include "core/payload.h"

namespace cabinet {

/// The app-wide bus between parties that do not know each other. Main thread only.
///
///     Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &PlayWindow::OnBack});
class Message {
 public:
  /// Calls, in order and before returning, the listeners that the type had when the call began.
  static void Send(MsgType type, const Payload& param = {});

  /// A listener that is added twice is called twice.
  static void AddListener(MsgType type, PayloadListener listener);
  /// Takes out the listener's last occurrence, if it has one.
  static void RemoveListener(MsgType type, const PayloadListener& listener);
  /// Takes out all of the owner's listeners, of every type.
  static void RemoveListeners(const Tracked* owner);
};

}  // namespace cabinet
