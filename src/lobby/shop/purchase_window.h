#pragma once

#include <string_view>

#include "ui/coin_back_window.h"

namespace cabinet {
namespace UI::Common {
class UIPurchaseWindow;
}

/// The shop, where the player picks the app's theme. Over the lobby it is left by the tab bar, and
/// anywhere else by a back button; on the way out it offers coins for a video.
class PurchaseWindow : public CoinBackWindow {
 public:
  PurchaseWindow() { modal = true; }

  /// Shows the page of that name: "THEME".
  void SetFrameState(std::string_view state);

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override;

 private:
  void InitTitleBar();
  void OnThemeBtnClick();

  UI::Common::UIPurchaseWindow* _uiPanel = nullptr;
};

}  // namespace cabinet
