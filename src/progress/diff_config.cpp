/*
 * Loads the per-country switches from a JSON asset into the one shared instance. Country lists are
 * reduced to plain booleans for a single fixed country while loading, so what is kept is flags and
 * not lists. The instance is replaced whole, and only after a successful parse; otherwise the
 * values it had before stay.
 */
#include "progress/diff_config.h"

#include <algorithm>

#include "core/asset_manager.h"
#include "platform/base/json.h"

namespace cabinet {
namespace {

constexpr char COUNTRY[] = "CN";

DiffConfig ReadDiffData(const Json& json) {
  const auto isOn = [&](const char* list) {
    return DiffConfig::IsCountryInCountryList(COUNTRY,
                                              json.Get<std::vector<std::string>>(list, {}));
  };
  return {
      .needResetInsertCdAfterWatchFinishVideo = isOn("resetInsertCdAfterWatchFinishVideoCountry"),
      .showCompleteEffect = json.Get("showCompleteEffect", false),
      .recommendGame = isOn("recommendGameCountry"),
      .dontShowInsertAdToNewbie = isOn("dontShowInsertAdToNewbieCountry"),
      .newbieLevelCount = json.Get("newbieLevelCount", 0),
      .showResetInsert = isOn("showResetInsertCountry"),
      .showAwakeInsert = isOn("showAwakeInsertCountry"),
      .useFinishAdB = isOn("useFinishAdB"),
      .loginClearAdCd = isOn("loginClearAdCdCountry")};
}

}  // namespace

void DiffConfig::Init() {
  const auto text = AssetManager::LoadText("cfg/DiffData");
  if (!text) return;
  if (const auto config = ReadJson(*text, "@DiffConfig bad switches", ReadDiffData))
    inst() = *config;
}

bool DiffConfig::IsCountryInCountryList(std::string_view country,
                                        const std::vector<std::string>& lstCountry) {
  // An empty list matches nobody, and a missing key reads as an empty list. For "CN", the list
  // {"CN"} gives true and so does {"ALL"}, while {"ALL", "CN"} gives false, because the entries
  // after "ALL" are the exceptions.
  const bool isListed = std::ranges::count(lstCountry, country) > 0;
  return !lstCountry.empty() && lstCountry.front() == "ALL" ? !isListed : isListed;
}

}  // namespace cabinet
