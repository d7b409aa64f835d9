#pragma once

#include "UI/Brain/UIBrainFrameBase.h"
#include "UI/Common/UIBtnRound.h"

namespace cabinet::UI::Brain {

/// The brain screen's skin. Its tip button starts hidden.
class UIBrainFrame : public UIBrainFrameBase {
 public:
  void BtnTipVisible(bool visible) { btnTip->SetVisible(visible); }

 protected:
  void ConstructFromResource() override {
    UIBrainFrameBase::ConstructFromResource();
    BtnTipVisible(false);
  }
};

}  // namespace cabinet::UI::Brain
