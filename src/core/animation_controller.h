#pragma once

#include <string>

#include "core/message.h"
#include "platform/engine/component.h"

namespace cabinet {

/// Passes the end of an effect's animation on to the message bus.
class AnimationController final : public engine::Component {
 public:
  void OnAnimationExit(const std::string& effectName) {
    Message::Send(MsgType::ANIMATION_PLAY_COMPLETE, effectName);
  }
};

}  // namespace cabinet
