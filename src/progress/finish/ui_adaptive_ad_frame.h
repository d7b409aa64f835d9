#pragma once

#include <memory>

#include "UI/Common/UIAdaptiveAdFrameBase.h"

namespace cabinet::Ad {
class INativeWrapper;
}

namespace cabinet::UI::Common {

/// The level-complete window's room for a native ad. Without one, it shows the tick.
class UIAdaptiveAdFrame : public UIAdaptiveAdFrameBase {
 public:
  /// Takes the ad over, and disposes it in the end. It shows from `Init` on.
  void SetNativeAd(std::shared_ptr<Ad::INativeWrapper> nativeWrapper);
  /// Lays the ad, if there is one, over the panel.
  void Init();
  /// Takes the ad away at once: the device draws it, so it would not fade with the window.
  void OnNextStageBtnClick() { SetNativeAd(nullptr); }

 protected:
  void OnDispose() override;

 private:
  std::shared_ptr<Ad::INativeWrapper> _nativeWrapper;
};

}  // namespace cabinet::UI::Common
