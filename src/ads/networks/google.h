#pragma once

#include "ads/networks/sdk.h"

// No broker makes these units, and they subscribe to nothing: a binding does both.

namespace cabinet::Ad {

enum class GgoEvent { LOADED, OPENED, STARTED, REWARDED, CLOSED, LEFT_APPLICATION };

class GgoInterstitialAd : public SdkUnit<GgoEvent> {
 public:
  void OnSdkEvent(const GgoEvent& event) final;

 protected:
  void LoadAd() final {}
  void Show() final;
  /// Runs between the show and its impression.
  virtual void OnShowUp() {}
};

/// Asks the host's trap at every show.
class GgoNativeInterstitialAd final : public GgoInterstitialAd {
  void OnShowUp() override;
};

/// The network has one video player, which serves one unit at a time. A show earns its reward and
/// closes at once.
class GgoRewardBasedVideoAd final : public SdkUnit<GgoEvent> {
 public:
  struct Player : Singleton<Player> {
    /// The key of the unit that it serves.
    std::string curVideoKey;
    bool isOccupied = false;
  };

  bool occupied() const override { return Player::inst().isOccupied && !IsCurrent(); }
  void OnSdkEvent(const GgoEvent& event) override;

 private:
  void LoadAd() override {}
  void Show() override;
  bool IsUnitAvaiable() const override { return IsCurrent() && ADUnitBase::IsUnitAvaiable(); }
  bool IsCurrent() const { return Player::inst().curVideoKey == _key; }
};

}  // namespace cabinet::Ad
