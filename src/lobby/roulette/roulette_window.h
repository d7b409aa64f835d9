#pragma once

#include "lobby/roulette/wheel_window.h"

namespace cabinet {
namespace UI::Lobby {
class UIRouletteFrame;
}

/// The first-spin wheel: the spin is free, and `RouletteRewardWindow` hands over the prize.
class RouletteWindow : public WheelWindow {
 protected:
  void OnInit() override;
  void OnSpinStart() override;
  void OnPrize(int slot) override;

 private:
  void ShowSecondSpin();

  UI::Lobby::UIRouletteFrame* _frmRoulette = nullptr;
};

}  // namespace cabinet
