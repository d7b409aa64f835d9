#pragma once

#include "ui/window_extend.h"

namespace cabinet {

/// Offers coins for a rewarded video to a player who leaves the shop.
class AdEarnCoinWindow : public WindowExtend {
 public:
  AdEarnCoinWindow() { modal = true; }

 protected:
  void OnInit() override;

 private:
  void OnPlayBtnClick();
  void OnVideoClose(bool isRewarded);
};

}  // namespace cabinet
