#pragma once

#include <string>
#include <string_view>

#include "ads/ad_scene_name.h"
#include "ads/mediation/ad_cfg.h"
#include "ads/mediation/ad_external_handle_def.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// The front of the ad mediation library. A placement that no deployed configuration names is
/// passed over in silence, and the app deploys none.
class ADTrader : public Singleton<ADTrader> {
 public:
  void InitAd() { hasInit = true; }
  /// Switches the library on, after `AdAgent::InitAd`. A malformed document is logged, and leaves
  /// everything as it was.
  void Deploy(std::string_view cfgJson);

  /// Every offer is always open.
  bool IsAvaiable(std::string_view name) const;
  void Load(std::string_view sceneName);

  void Show(std::string_view sceneName);
  /// `calleeClose` runs when the ad has closed, and never when none is shown.
  void Show(std::string_view sceneName, ADExternalHandleDef::calleeVoid2Void calleeClose);
  /// A rewarded video: it is granted at once, and nothing is shown.
  void Show(std::string_view sceneName,
            const ADExternalHandleDef::calleeBool2Void& calleeVideoClose);
  void ShowNative(std::string_view sceneName,
                  const ADExternalHandleDef::calleeFetchNative2Show& calleeShowNative);

  void ShowBanner(std::string_view sceneName);
  void HideBanner(std::string_view sceneName);
  void HideByChartBoost(std::string_view sceneName);
  void AdjustPostionByChartBoost(std::string_view sceneName);

  bool hasInit = false;

 private:
  void InitMobs();

  Ad::AdCfg _cfgAd;
  /// The text last given to `Deploy`.
  std::string _strCacheTest;
};

}  // namespace cabinet
