#pragma once

#include "lobby/reward/promised_coins.h"
#include "progress/game_types.h"
#include "ui/window_extend.h"

namespace cabinet {

/// Shows a prize of coins, and pays it when it goes away by whatever means. Open it through
/// `AwardCoins`.
class CoinAchieveWindow : public WindowExtend {
 public:
  /// `closeCallback` runs after the player has closed it.
  CoinAchieveWindow(int cntAchieve, ObtainType type, Action closeCallback);

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override;
  void OnDispose() override;

 private:
  PromisedCoins _cntAchieve;
  ObtainType _type;
  Action _closeCallback;
};

/// Coins that fly to the counter. It lets touches through, and closes itself.
class CoinEffectWindow : public WindowExtend {
 public:
  /// Full screen, so that they find the counter on a screen of any height.
  CoinEffectWindow() { fitType = FitScreen::FullScreen; }

 protected:
  void OnInit() override;
};

}  // namespace cabinet
