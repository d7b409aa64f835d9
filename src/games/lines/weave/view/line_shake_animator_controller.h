#pragma once

#include <string_view>

#include "platform/engine/animator.h"

namespace cabinet::weave {

/// Plays a state of its object's animator, and stops when that is over.
class LineShakeAnimatorController : public engine::Component {
 public:
  void Play(std::string_view stateName);
  /// Also calls `onPlayComplete`.
  void Stop();
  /// In seconds; 0 for an unknown name.
  float GetLengthByName(std::string_view name) const;

  Action onPlayComplete;

 private:
  void OnCreate() override;
  void OnUpdate(float seconds) override;

  engine::Animator* _animator = nullptr;
};

}  // namespace cabinet::weave
