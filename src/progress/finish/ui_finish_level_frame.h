#pragma once

#include "UI/Common/UIFinishLevelFrameBase.h"
#include "lobby/reward/promised_coins.h"

namespace cabinet::UI::Common {

/// The experience panel of the level-complete window.
class UIFinishLevelFrame : public UIFinishLevelFrameBase {
 public:
  /// Runs the bar from those values to the player's present ones. The coins of a level-up that are
  /// not yet paid are paid once: by the reward button, or else when the panel goes.
  void ShowAddExpEffect(int oldLevel, int oldExp, bool isRewardPaid);

 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void ShowLevel(int level, int exp);
  void ShowLevelUp();
  Tween* RunBar(int from, int to, float seconds);
  void OnRewardClick();

  int _rewardCoin = 0;
  PromisedCoins _dueCoins;
};

}  // namespace cabinet::UI::Common
