#pragma once

#include "lobby/roulette/roulette_define.h"
#include "ui/window_extend.h"

namespace cabinet {

/// A prize of the first-spin wheel, to take as it is or to raise with a video. A first prize that
/// is taken with a video earns a second spin; any other closes the wheel.
class RouletteRewardWindow : public WindowExtend {
 public:
  /// The slot is an index into `RouletteDefine::REWARD_LIST`.
  explicit RouletteRewardWindow(int slot);

 protected:
  void OnInit() override;
  /// Takes the prize as it is.
  void OnCloseBtnClick() override;

 private:
  void OnVideoBtnClick();
  void OnVideoClose(bool isRewarded);

  RouletteRewardStruct _prize;
};

}  // namespace cabinet
