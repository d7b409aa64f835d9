#pragma once

#include "lobby/roulette/wheel_window.h"

namespace cabinet {

namespace Roulette3Controller {

/// Draws at once.
void Roulette3WindowOpenedHandle();

}  // namespace Roulette3Controller

/// The wheel after a level's video. It spins once by itself, pays and closes.
class Roulette3Window : public WheelWindow {
 protected:
  void OnInit() override;
  void OnPrize(int slot) override;
};

}  // namespace cabinet
