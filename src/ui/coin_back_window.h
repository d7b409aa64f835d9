#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Common {
class UICoinBackModalBG;
}

/// Base of a full screen with the common background and title bar: back button, title and coins.
/// They go behind the skin, which leaves its top 120 units free and has no background of its own.
class CoinBackWindow : public WindowExtend {
 public:
  CoinBackWindow() { fitType = FitScreen::FullScreen; }

 protected:
  void OnInit() override;

  UI::Common::UICoinBackModalBG* _modalBG = nullptr;
};

}  // namespace cabinet
