/*
 * Drives the animator found on its own object at creation, and checks on each update whether the
 * state has run its full length. Without an animator, Play does nothing and lengths are 0.
 */
#include "games/lines/weave/view/line_shake_animator_controller.h"

namespace cabinet::weave {

void LineShakeAnimatorController::Play(std::string_view stateName) {
  if (_animator) _animator->Play(stateName);
}

void LineShakeAnimatorController::Stop() {
  if (_animator) _animator->Stop();
  onPlayComplete();
}

float LineShakeAnimatorController::GetLengthByName(std::string_view name) const {
  return _animator ? _animator->LengthOf(name) : 0;
}

void LineShakeAnimatorController::OnCreate() {
  _animator = GetObject()->GetComponent<engine::Animator>();
}

void LineShakeAnimatorController::OnUpdate(float) {
  if (_animator && _animator->NormalizedTime() >= 1) Stop();
}

}  // namespace cabinet::weave
