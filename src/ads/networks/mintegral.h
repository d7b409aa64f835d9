#pragma once

#include "ads/networks/sdk.h"

namespace cabinet::Ad {

/// Its events name no unit, so every unit of a format hears all of that format's.
struct MintegralSdk {
  struct Event {
    enum Kind { LOAD_SUCCESS, LOADED, FAILED, SHOWN, SHOWN_FAILED, CLICKED, CLOSED };
    Kind kind;
    /// With the two failures.
    std::string error;
  };

  SdkEvents<Event> interstitialEvents;
  SdkEvents<Event> rewardEvents;
};

struct MintergalAdParam : Singleton<MintergalAdParam> {
  std::string appId;
  std::string apiKey;
};

namespace MintegralAdBroker {
/// Takes the two keys from "apiKey-appId".
void InitMob(const AdCfg& cfg);
ADUnitBase* GenUnit(const AdUnitRawData& info);
}  // namespace MintegralAdBroker

/// A unit of either format. A video earns its reward whenever it closes.
class MintegralAd : public SdkUnit<MintegralSdk::Event> {
 public:
  void OnSdkEvent(const MintegralSdk::Event& event) final;

 private:
  void Subscribe() final;
  void Show() final;
  void Fail(std::string_view stage, std::string_view error);
};

/// Neither loads nor shows without a network connection.
class MintegralInterstitialAd final : public MintegralAd {
  void LoadAd() override;
  bool IsUnitAvaiable() const override;
};

using MintegralRewardVideoAd = MintegralAd;

}  // namespace cabinet::Ad
