#pragma once

#include "ads/networks/sdk.h"

// The units of this network subscribe to nothing: its binding calls their `OnSdkEvent`.

namespace cabinet::Ad {

enum class IronInterstitialEvent { READY, LOAD_FAILED, SHOW_SUCCEEDED, OPENED, CLICKED, CLOSED };

enum class IronRewardEvent {
  AVAILABLE,
  UNAVAILABLE,
  OPENED,
  STARTED,
  ENDED,
  REWARDED,
  CLOSED,
  SHOW_FAILED,
};

struct IronAdParam : Singleton<IronAdParam> {
  std::string ironApp;
};

namespace IronAdBroker {
void InitMob(const AdCfg& cfg);
ADUnitBase* GenUnit(const AdUnitRawData& info);
}  // namespace IronAdBroker

class IronAdInterstitialAd final : public SdkUnit<IronInterstitialEvent> {
 public:
  void OnSdkEvent(const IronInterstitialEvent& event) override;

 private:
  void Show() override;
};

/// Earns its reward when the network says so.
class IronAdRewardVideoAd final : public SdkUnit<IronRewardEvent> {
 public:
  void OnSdkEvent(const IronRewardEvent& event) override;

 private:
  void Show() override;
};

}  // namespace cabinet::Ad
