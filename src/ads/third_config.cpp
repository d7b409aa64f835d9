/*
 * Fills a flat record of ids and keys from one JSON resource. A key that is absent becomes an
 * empty string, so a partly filled file still loads.
 */
#include "ads/third_config.h"

#include "core/asset_manager.h"
#include "platform/base/json.h"

namespace cabinet {

ThirdConfig ThirdConfig::Load() {
  const auto read = [](const Json& json) {
    const auto text = [&](const char* key) { return json.Get<std::string>(key, ""); };
    return ThirdConfig{.databaseUrl = text("databaseUrl"),
                       .webClientId = text("webClientId"),
                       .shareLink = text("shareLink"),
                       .supportAddress = text("supportAddress"),
                       .androidStoreId = text("androidStoreId"),
                       .iosStoreId = text("iosStoreId"),
                       .analyticsAppKey = text("analyticsAppKey"),
                       .crashReportAppId = text("crashReportAppId"),
                       .attributionDevKey = text("attributionDevKey"),
                       .secondAttributionKey = text("secondAttributionKey")};
  };
  // A missing file is read as an empty object, which takes the same path as a file with no keys
  // set. The fallback on the next line is left for text that ReadJson rejects.
  const std::string text = AssetManager::LoadText("cfg/ThirdConfig").value_or("{}");
  return ReadJson(text, "@ThirdConfig bad settings", read).value_or(ThirdConfig());
}

}  // namespace cabinet
