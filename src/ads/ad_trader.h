#pragma once

#include <string_view>

#include "ads/ad_scene_name.h"
#include "core/delegate_def.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// The front of the ad mediation library. A placement that no deployed configuration names is
/// passed over in silence, and the app deploys none.
class ADTrader : public Singleton<ADTrader> {
 public:
  void InitAd() { hasInit = true; }

  /// Every offer is always open.
  bool IsAvaiable(std::string_view name) const;
  /// A rewarded video: it is granted at once, and nothing is shown.
  void Show(std::string_view sceneName, const DelegateDef::calleeBool2Void& calleeVideoClose);

  void Load(std::string_view sceneName);
  void HideByChartBoost(std::string_view sceneName);
  void AdjustPostionByChartBoost(std::string_view sceneName);

  bool hasInit = false;
};

}  // namespace cabinet
