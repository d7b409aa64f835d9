/*
 * Holds a native ad and lays it over the panel. A new ad disposes the one before it, so handing in
 * null is how both the next button and `OnDispose` remove it.
 */
#include "progress/finish/ui_adaptive_ad_frame.h"

#include "ads/mediation/native_ad.h"
#include "core/screen_adapt_util.h"

namespace cabinet::UI::Common {

void UIAdaptiveAdFrame::SetNativeAd(std::shared_ptr<Ad::INativeWrapper> nativeWrapper) {
  if (_nativeWrapper) _nativeWrapper->Dispose();
  _nativeWrapper = std::move(nativeWrapper);
}

void UIAdaptiveAdFrame::Init() {
  if (!_nativeWrapper) return;
  // The box is in UI units, but the ad is placed in dp, so position and size both go through
  // actual pixels first.
  const auto toDp = [](Vec2 units) {
    return UnitCvtUtil::Size2DP(UnitCvtUtil::UiSize2ActualPix(units));
  };
  const Rect box = adCanvs->GlobalBox();
  const IVec2 corner = toDp(box.position), size = toDp(box.size);
  _nativeWrapper->Show(corner.x, corner.y, size.x, size.y, Ad::NATIVE_STYLE::NORMAL);
}

void UIAdaptiveAdFrame::OnDispose() {
  SetNativeAd(nullptr);
  UIAdaptiveAdFrameBase::OnDispose();
}

}  // namespace cabinet::UI::Common
