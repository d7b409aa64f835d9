#pragma once

#include <string>

#include "core/message.h"
#include "platform/engine/animator.h"
#include "platform/engine/scene_object.h"

namespace cabinet {

/// Passes the exit events of its object's animator on as `ANIMATION_PLAY_COMPLETE`.
class AnimationController final : public engine::Component {
 public:
  void OnAnimationExit(const std::string& effectName) {
    Message::Send(MsgType::ANIMATION_PLAY_COMPLETE, effectName);
  }

 private:
  void OnCreate() override {
    if (auto* animator = GetObject()->GetComponent<engine::Animator>()) {
      animator->onExitEvent.Add({this, &AnimationController::OnAnimationExit});
    }
  }
};

}  // namespace cabinet
