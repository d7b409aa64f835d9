/*
 * Serves both formats with one unit class. Show passes an empty result straight to OnSdkEvent,
 * which grants a video its reward before it closes the unit.
 */
#include "ads/networks/vendor.h"

namespace cabinet::Ad {

bool VendorAdBroker::InitMob(const AdCfg& cfg) {
  return !ActiveUnitKeys(cfg, AD_CHANNEL::VENDORADS, cfg.vendorApp).empty();
}

ADUnitBase* VendorAdBroker::GenUnit(const AdUnitRawData& info) {
  return GenByFormat<VendorInterstitialAd, VendorRewardVideoAd>(info);
}

void VendorAd::Show() {
  ADUnitBase::Show();
  OnSdkEvent({});
}

void VendorAd::OnSdkEvent(const VendorShowResult&) {
  if (type() == AD_TYPE::VIDEO) OnVideoReward();
  OnClose();
}

}  // namespace cabinet::Ad
