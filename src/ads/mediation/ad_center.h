#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "ads/mediation/ad_unit_base.h"
#include "ads/mediation/ad_util.h"

namespace cabinet::Ad {

/// Builds the library from a configuration, and knows which group waits for which unit.
class ADCenter : public Singleton<ADCenter> {
 public:
  /// Replaces every unit and group, and the scenes that `cfg` names; other scenes stay. `cfg` has
  /// been through `ADUtil::FormatAdCfg`. It may be called from any of the library's callbacks.
  void DeployAd(const AdCfg& cfg, const UnitMaker& makeUnit = &ADUtil::GenUnit);

  /// Whether the first unit is to be loaded before the second.
  bool SortReq(const std::string& firstCode, const std::string& secondCode) const;

  /// A group hears of a unit's failure or close only while it is subscribed.
  void Subscribe(const std::string& groupName, const std::string& unitName);
  void UnSubscribe(const std::string& groupName, const std::string& unitName);
  bool HasSubscribe(const std::string& groupName, const std::string& unitName) const;

 private:
  int WeightOf(const std::string& unitCode) const;

  std::map<std::string, AdUnitRawData> _dictUnitInfo;
  /// Unit codes with group codes.
  std::set<std::pair<std::string, std::string>> _dictUnitSubscribe;
};

}  // namespace cabinet::Ad
