#pragma once

#include "ui/coin_back_window.h"

namespace cabinet {
namespace UI::Common {
class UISettingBtnFrame;
}

/// The lobby's settings tab: sound, reminders, language, rating and inviting.
class SettingWindow final : public CoinBackWindow {
 private:
  void OnInit() override;
  void OnDispose() override;

  void AddListeners();
  void RefreshSwitches();

  UI::Common::UISettingBtnFrame* _bars = nullptr;
};

}  // namespace cabinet
