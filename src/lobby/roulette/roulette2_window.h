#pragma once

#include "lobby/roulette/wheel_window.h"

namespace cabinet {
namespace UI::Lobby {
class UIRoulette2Frame;
}

/// What the player can do at the time-gift wheel.
namespace Roulette2Controller {

/// Readies the first spin.
void Roulette2WindowOpenedHandle();
/// Draws, once the player has watched a video.
void StartRoulette();

}  // namespace Roulette2Controller

/// The time-gift wheel, offered to a player who is stuck. A first prize of coins earns a second
/// spin; any other closes it.
class Roulette2Window : public WheelWindow {
 protected:
  void OnInit() override;
  void OnSpinStart() override;
  void OnPrize(int slot) override;

 private:
  void ShowReady();

  UI::Lobby::UIRoulette2Frame* _frmRoulette2 = nullptr;
};

}  // namespace cabinet
