#pragma once

#include <string>

#include "ads/mediation/ad_record.h"
#include "platform/engine/component.h"
#include "progress/game_types.h"

namespace cabinet {

namespace engine {
class Camera;
}

namespace AdCamera {
/// The camera in front of which native ads are laid out: the UI's.
engine::Camera* FetchMainCamera();
}  // namespace AdCamera

/// The game as the ad library's host: it runs the library's clock and serves its hooks. The app
/// calls neither `InitAd` nor `AppStart`; see docs/ads.md for switching ads on.
class AdAgent final : public engine::Component {
 public:
  /// The first agent to start, which lasts from then on; null before. Any later one is destroyed.
  static AdAgent* inst();

  /// Fills the library's hooks. Only the first call does anything.
  void InitAd();
  /// The place to hand a configuration to `ADTrader::Deploy`. This app hands it none.
  void DeployAd() {}
  /// Preloads, and keeps the banner loaded from now on. Only the first call does anything.
  void AppStart();

  /// The shows of a limited group in a scene. The count is stored, and no new day resets it.
  static int DailyShowCnt(const std::string& name);
  static void ShowOnce4DailySave(const std::string& name);

  /// Makes every cooldown count from now, or from the app's start.
  static void MarkGroupsOnCD();
  static void ClearGroupsCD();
  static int ItstShowedTotalCnt();
  /// An analytics hook that only writes to the log.
  static void CollectAdData(const Ad::AdRecord& record);

  GameName lastJoinGame{};

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnAdCheckTicker();
  int FetchLastGameName() const { return static_cast<int>(lastJoinGame); }
  static bool NeedTrapNativeInterstitial() { return false; }
  static void OnNativeInterstitialCatchOnce();

  bool _isStart = false;
  bool _hasInit = false;
};

}  // namespace cabinet
