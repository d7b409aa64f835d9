#pragma once

#include "UI/Common/UIFinishLevelFrameBase.h"

namespace cabinet::UI::Common {

/// The experience panel of the level-complete window.
class UIFinishLevelFrame : public UIFinishLevelFrameBase {
 public:
  /// Runs the bar from those values to the player's present ones. A level-up shows the coins that
  /// it paid, when it paid any.
  void ShowAddExpEffect(int oldLevel, int oldExp, bool isRewardPaid);

 private:
  void ShowLevel(int level, int exp);
  void ShowLevelUp();
  Tween* RunBar(int from, int to, float seconds);

  int _rewardCoin = 0;
};

}  // namespace cabinet::UI::Common
