#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Common {
class UIRateUsFrame;
class UIRateUsStar;
}  // namespace UI::Common

/// Asks for stars. Five lead to the store's page, and fewer to the contact dialog.
class RateUsWindow final : public WindowExtend {
 public:
  /// `bDelayShow` says that it comes by itself after a game, and not from the settings.
  explicit RateUsWindow(bool bDelayShow);

 private:
  static constexpr int NONE = -1;

  void OnInit() override;
  void OnCloseBtnClick() override;

  void RenderStar(int index, UI::Common::UIRateUsStar* star);
  void ChooseStar(int index);
  void OnRateClick();
  void ReportAndClose(int stars);

  UI::Common::UIRateUsFrame* _uiPanel = nullptr;
  int _selectedIndex = NONE;
  const char* _openFrom;
  /// A `GameName`'s number, or `NONE`.
  int _gameName;
};

}  // namespace cabinet
