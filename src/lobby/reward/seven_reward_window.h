#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Lobby {
class UISevenDayReward;
}

/// Shows the seven days of login rewards and pays today's, twice over after a video. Its close
/// button collects too.
class SevenRewardWindow : public WindowExtend {
 public:
  SevenRewardWindow() { modal = true; }

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override { Collect(1); }
  void OnDispose() override;

 private:
  void ShowDays();
  void ShowHighlight();
  void RefreshVideoState();
  void OnDoubleBtnClick();
  void Collect(int times);

  UI::Lobby::UISevenDayReward* _frmSevenDayReward = nullptr;
};

}  // namespace cabinet
