/*
 * Receives the attribution service's callbacks and acts on two of them. Conversion data is parsed
 * from JSON, and a first launch is sent to `ThirdEvent` as one line of text; a generated store
 * link is opened through `host::Links`. The remaining callbacks end in the log, and nothing is
 * kept between calls.
 */
#include "ads/attribution_callbacks.h"

#include "ads/third_event.h"
#include "platform/base/json.h"
#include "platform/host/links.h"

namespace cabinet {
namespace {

AppsFlyerConversionData ReadConversionData(const Json& json) {
  // An absent key reads as empty text, so a missing field does not fail the parse.
  const auto text = [&](const char* key) { return json.Get<std::string>(key, ""); };
  return {text("af_status"), text("af_message"), text("media_source"), text("is_first_launch")};
}

}  // namespace

void AppsFlyerTrackerCallbacks::didReceiveConversionData(std::string_view conversionData) const {
  const auto data = ReadJson(conversionData, "AppsFlyerTrackerCallbacks:: bad conversion data",
                             ReadConversionData);
  if (!data || (data->is_first_launch != "true" && data->is_first_launch != "1")) return;

  std::string source = "appflyer:";
  // Empty parts are dropped together with their colon. A status of "ok", no message and a source
  // of "web" give "appflyer:ok:web:", with the last colon kept.
  for (const std::string& part : {data->af_status, data->af_message, data->media_source}) {
    if (!part.empty()) source += part + ':';
  }
  using namespace ThirdSdk;
  ThirdEvent::inst().SendEvent(THIRD_EVENT_TYPE::TET_APPSFLYER_DEEP_LINK_URL, source);
}

void AppsFlyerTrackerCallbacks::onOpenStoreLinkGenerated(const std::string& link) const {
  host::Links::inst().Open(link);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(std::string_view error) const {
  Log::Info("AppsFlyerTrackerCallbacks:: got conversion data error = {}", error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(std::string_view validateResult) const {
  Log::Info("AppsFlyerTrackerCallbacks:: got onAppOpenAttribution  = {}", validateResult);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(std::string_view error) const {
  Log::Info("AppsFlyerTrackerCallbacks:: got onAppOpenAttributionFailure error = {}", error);
}

void AppsFlyerTrackerCallbacks::onInviteLinkGenerated(std::string_view link) const {
  Log::Info("AppsFlyerTrackerCallbacks:: generated userInviteLink {}", link);
}

}  // namespace cabinet
