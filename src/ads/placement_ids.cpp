/*
 * Reads two tables of ids by name from one JSON resource. A missing file and an unreadable one
 * both end as empty tables, so callers handle a single case.
 */
#include "ads/placement_ids.h"

#include "core/asset_manager.h"
#include "platform/base/json.h"

namespace cabinet {

ADCfg ADCfg::Load() {
  const auto read = [](const Json& json) {
    ADCfg ids;
    for (auto& [name, id] : json["google"].Members()) ids.google[name] = id.As<std::string>();
    for (auto& [name, id] : json["facebook"].Members()) ids.facebook[name] = id.As<std::string>();
    return ids;
  };
  const auto text = AssetManager::LoadText("cfg/PlacementIds");
  return text ? ReadJson(*text, "@ADCfg bad settings", read).value_or(ADCfg()) : ADCfg();
}

}  // namespace cabinet
