#pragma once

#include "ads/networks/sdk.h"

// The units of this network subscribe to nothing: its binding calls their `OnLoaded` and
// `OnSdkEvent`.

namespace cabinet::Ad {

/// The network's one event: a show has ended, in whatever way.
struct VendorShowResult {};

namespace VendorAdBroker {
/// The network needs no starting. Gives whether it is switched on and has a unit.
bool InitMob(const AdCfg& cfg);
ADUnitBase* GenUnit(const AdUnitRawData& info);
}  // namespace VendorAdBroker

/// A unit of either format. It closes as soon as it is shown, and a video always earns its reward.
class VendorAd final : public SdkUnit<VendorShowResult> {
 public:
  void OnSdkEvent(const VendorShowResult& event) override;

 private:
  void Show() override;
};

using VendorInterstitialAd = VendorAd;
using VendorRewardVideoAd = VendorAd;

}  // namespace cabinet::Ad
