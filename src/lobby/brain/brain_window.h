#pragma once

#include "ui/coin_back_window.h"

namespace cabinet {
namespace UI::Brain {
class UIBrainFrame;
}

/// The brain statistics: the total, the radar chart and the list. It is left by the tab bar.
class BrainWindow : public CoinBackWindow {
 public:
  BrainWindow() { modal = true; }

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  void RefreshBrainValue();

  UI::Brain::UIBrainFrame* _frmBrain = nullptr;
};

}  // namespace cabinet
