#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/ad_types.h"

// The configuration document. Member names are its JSON keys.

namespace cabinet::Ad {

/// A group as one scene uses it.
struct AdGroupBrief {
  std::string group;
  GROUP_POLICY policy = GROUP_POLICY::NONE;
  /// With `DAILY_CNT_LIMIT`, the number of shows up to which only this group is preloaded.
  int weight = 0;
};

/// A placement.
struct AdSceneInfo {
  /// Takes over a country's `interval` and `groups`, and forgets all countries.
  void CvtDiff(AdSceneInfo country);

  /// The placement's name; inside `countries`, a country code.
  std::string code;
  int interval = 0;
  /// In order of priority.
  std::vector<AdGroupBrief> groups;
  std::vector<AdSceneInfo> countries;
  std::string subType;
};

struct AdUnitBrief {
  std::string unit;
  int weight = 0;
};

/// A waterfall of units.
struct AdGroupRawData {
  std::string code;
  int policy = 0;
  int limits = 0;
  /// Seconds between shows. Groups with the same number share one cooldown; below 1 there is none.
  int cooldown = 0;
  std::vector<AdUnitBrief> units;
};

/// One placement id on one network, in one format.
struct AdUnitRawData {
  /// Seconds from an error until the next request.
  float reqcd = 0;
  std::string code;
  /// The network's own id.
  std::string unit;
  float delay = 0;
  float delayRatio = 0;
  /// Larger weights are loaded first.
  int weight = 0;
  std::string platform;
  std::string format;
  /// Follow from `platform` and `format` in `ADUtil::FormatAdCfg`.
  AD_CHANNEL adChannel = AD_CHANNEL::NONE;
  AD_TYPE adType = AD_TYPE::NONE;
};

struct AdCfg {
  /// The networks' application ids. Empty or "0" switches a network off.
  std::string admobApp, vendorApp, adcolonyApp, mintegralApp, chartboostApp, baiduApp, wmadApp,
      ironApp;
  /// When above 0, the seconds after which a load counts as stuck.
  float unitStandLoadSec = 0;
  float fbBannerAutoRefreshSec = 0;
  std::vector<AdSceneInfo> scenes;
  std::vector<AdGroupRawData> groups;
  std::vector<AdUnitRawData> units;
};

/// Gives nothing, after logging why, when a value has the wrong type, one of the three lists or a
/// unit's platform or format is missing, or a code is missing or repeated within its list.
std::optional<AdCfg> ParseAdCfg(std::string_view text);

}  // namespace cabinet::Ad
