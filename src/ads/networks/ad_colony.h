#pragma once

#include <optional>

#include "ads/networks/sdk.h"

namespace cabinet::Ad {

class AdColonySdk {
 public:
  /// The SDK's number for an ad that it has loaded.
  using AdId = int;

  struct Event {
    enum Kind { LOADED, CLOSED, REQUEST_FAILED, EXPIRING, REWARD_GRANTED };
    Kind kind;
    std::string zoneId;
    /// With `LOADED`.
    AdId ad = 0;
    /// With `REWARD_GRANTED`.
    bool success = false;
  };

  struct AppOptions {
    enum class Orientation { PORTRAIT, LANDSCAPE, ALL } orientation;
    std::vector<std::string> zoneIds;
  };

  virtual ~AdColonySdk() = default;
  /// Marks the SDK as initialised. From then on it loads the zones' ads by itself.
  virtual void Configure(const AppOptions& options) = 0;
  virtual void ShowAd(AdId ad) = 0;

  SdkEvents<Event> events;
};

namespace AdColonyAdBroker {
void InitMob(const AdCfg& cfg);
/// The zone ids of the network's units, when it is switched on.
std::vector<std::string> GetAdColonyAdZone(const AdCfg& cfg);
ADUnitBase* GenUnit(const AdUnitRawData& info);
}  // namespace AdColonyAdBroker

/// A unit of either format, which hears only its own zone. A video earns its reward when the
/// network grants one.
class AdColonyAd final : public SdkUnit<AdColonySdk::Event> {
 public:
  void OnSdkEvent(const AdColonySdk::Event& event) override;

 private:
  void Subscribe() override;
  void Show() override;

  std::shared_ptr<AdColonySdk> _sdk = InstalledSdk<AdColonySdk>();
  std::optional<AdColonySdk::AdId> _ad;
};

using AdColonyInterstitialAd = AdColonyAd;
using AdColonyRewardVideoAd = AdColonyAd;

}  // namespace cabinet::Ad
