#pragma once

#include <string>

#include "core/payload.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// Starts the outside services, of which only the remote defaults and the reminders exist.
class ThirdInit : public Tracked, public Singleton<ThirdInit> {
 public:
  /// Only the first call does anything.
  void Init();
  /// The app has resumed.
  void OnActive() {}

  /// Listeners for `ThirdEvent`, for a build that starts those services.
  void OnFirebaeInitCompleteEvent();
  void OnFirebaeInitFailureEvent();
  void OnFacebookDeepLinkUrlEvent(const Payload& obj);
  void OnChartBoostAdClose();

  void SendUserCountryCode();
  void SendFacebookDeepLinkUrl() {}

  /// The link that opened the app, without its scheme.
  const std::string& fbDeepLinkUrl() const { return _fbDeepLinkUrl; }

 private:
  bool _isThirdSdkInit = false;
  std::string _fbDeepLinkUrl;
};

}  // namespace cabinet
