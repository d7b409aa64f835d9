/*
 * Reads the ad configuration from JSON into `AdCfg`. `ParseAdCfg` has `ReadJson` run `ReadCfg`,
 * which fills in the plain settings and then reads scenes, groups and units through
 * `ReadRegistry`, where their codes are checked. References between the lists, such as a group's
 * unit codes, are not checked here.
 */
#include "ads/mediation/ad_cfg.h"

#include <set>

#include "platform/base/json.h"

namespace cabinet::Ad {
namespace {

std::string Text(const Json& json, std::string_view key) { return json.Get<std::string>(key, ""); }

/// A list that must be there, and whose items are known by their codes.
template <class Item>
std::vector<Item> ReadRegistry(const Json& json, std::string_view key, Item (*read)(const Json&)) {
  Require(json.Find(key), "it has no \"{}\"", key);
  std::vector<Item> list = json.GetList(key, read);
  // The views point into the strings of `list`, which must not change while they are in use.
  std::set<std::string_view> codes;
  for (const Item& item : list) {
    Require(!item.code.empty(), "one of the {} has no code", key);
    Require(codes.insert(item.code).second, "\"{}\" is twice among the {}", item.code, key);
  }
  return list;
}

AdGroupBrief ReadGroupBrief(const Json& json) {
  // An absent policy reads as 0, and a number that is no `GROUP_POLICY` becomes `NONE` instead of
  // failing the parse.
  const auto policy = EnumFromInt<GROUP_POLICY>(json.Get("policy", 0));
  return {Text(json, "group"), policy.value_or(GROUP_POLICY::NONE), json.Get("weight", 0)};
}

AdSceneInfo ReadScene(const Json& json) {
  // The values go in by position, so their order must follow the members of `AdSceneInfo`.
  // Countries are read by this same function.
  return {Text(json, "code"), json.Get("interval", 0), json.GetList("groups", ReadGroupBrief),
          json.GetList("countries", ReadScene), Text(json, "subType")};
}

AdUnitBrief ReadUnitBrief(const Json& json) { return {Text(json, "unit"), json.Get("weight", 0)}; }

AdGroupRawData ReadGroup(const Json& json) {
  return {Text(json, "code"), json.Get("policy", 0), json.Get("limits", 0), json.Get("cooldown", 0),
          json.GetList("units", ReadUnitBrief)};
}

AdUnitRawData ReadUnit(const Json& json) {
  // `platform` and `format` have no fallback and so are required. `adChannel` and `adType` stay
  // `NONE` until `ADUtil::FormatAdCfg` sets them.
  return {.reqcd = json.Get("reqcd", 0.f),
          .code = Text(json, "code"),
          .unit = Text(json, "unit"),
          .delay = json.Get("delay", 0.f),
          .delayRatio = json.Get("delayRatio", 0.f),
          .weight = json.Get("weight", 0),
          .platform = json.Get<std::string>("platform"),
          .format = json.Get<std::string>("format")};
}

AdCfg ReadCfg(const Json& json) {
  AdCfg cfg;
  cfg.admobApp = Text(json, "admobApp");
  cfg.vendorApp = Text(json, "vendorApp");
  cfg.adcolonyApp = Text(json, "adcolonyApp");
  cfg.mintegralApp = Text(json, "mintegralApp");
  cfg.chartboostApp = Text(json, "chartboostApp");
  cfg.baiduApp = Text(json, "baiduApp");
  cfg.wmadApp = Text(json, "wmadApp");
  cfg.ironApp = Text(json, "ironApp");
  cfg.unitStandLoadSec = json.Get("unitStandLoadSec", 0.f);
  cfg.fbBannerAutoRefreshSec = json.Get("fbBannerAutoRefreshSec", 0.f);
  cfg.scenes = ReadRegistry(json, "scenes", ReadScene);
  cfg.groups = ReadRegistry(json, "groups", ReadGroup);
  cfg.units = ReadRegistry(json, "units", ReadUnit);
  return cfg;
}

}  // namespace

// `country` is a copy, so it may come from this scene's own `countries`, which the last step
// clears. `code` and `subType` stay those of the scene.
void AdSceneInfo::CvtDiff(AdSceneInfo country) {
  interval = country.interval;
  groups = std::move(country.groups);
  countries.clear();
}

std::optional<AdCfg> ParseAdCfg(std::string_view text) {
  return ReadJson(text, "@AdCfg bad configuration", ReadCfg);
}

}  // namespace cabinet::Ad
