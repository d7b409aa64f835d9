/*
 * Polls the host's pointer once per update and picks the callback by testing press, then hold,
 * then release.
 */
#include "core/input_manager.h"

#include <algorithm>

#include "platform/host/device.h"
#include "platform/host/input.h"

namespace cabinet {
namespace {

bool CountsAsMove(const host::Input& input) {
  using host::InputEvent;
  // Devices that are not handheld pass at once. A handheld needs a MOVE event in this frame, so a
  // resting finger reports nothing.
  return host::Device::inst().type != host::DeviceType::HANDHELD ||
         std::ranges::count(input.Events(), InputEvent::Type::MOVE, &InputEvent::type) > 0;
}

}  // namespace

void InputManager::OnUpdate(float) {
  const auto& input = host::Input::inst();
  if (input.WasPressed()) {
    onTouchBegin(input.PointerPosition());
  } else if (input.IsHeld() && CountsAsMove(input)) {
    onTouchMove(input.PointerPosition());
  } else if (input.WasReleased()) {
    onTouchEnd(input.PointerPosition());
  }
}

}  // namespace cabinet
