#pragma once

#include <string>
#include <string_view>

namespace cabinet {

/// Where an install came from.
struct AppsFlyerConversionData {
  std::string af_status, af_message, media_source, is_first_launch;
};

/// What the attribution service calls back, by these names.
struct AppsFlyerTrackerCallbacks {
  /// A first launch goes onto `ThirdEvent`. Malformed data is logged and dropped.
  void didReceiveConversionData(std::string_view conversionData) const;
  void onOpenStoreLinkGenerated(const std::string& link) const;

  /// These are only logged.
  void didReceiveConversionDataWithError(std::string_view error) const;
  void onAppOpenAttribution(std::string_view validateResult) const;
  void onAppOpenAttributionFailure(std::string_view error) const;
  void onInviteLinkGenerated(std::string_view link) const;
};

}  // namespace cabinet
