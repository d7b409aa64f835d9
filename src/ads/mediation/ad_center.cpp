/*
 * Deploys an ad configuration and keeps what the loading needs from it: how units rank, and which
 * group is waiting for which unit. Groups add and remove their own waits here, and a new
 * deployment forgets them all.
 */
#include "ads/mediation/ad_center.h"

#include "ads/mediation/ad_group.h"
#include "ads/mediation/ad_scene_base.h"

namespace cabinet::Ad {

void ADCenter::DeployAd(const AdCfg& cfg, const UnitMaker& makeUnit) {
  _dictUnitSubscribe.clear();
  _dictUnitInfo.clear();
  for (const AdUnitRawData& unit : cfg.units) _dictUnitInfo[unit.code] = unit;
  // Units come first, because each group looks up its units by code while it is constructed.
  ADUnitBase::BuildUnits(cfg.units, makeUnit);
  ADGroup::BuildGroups(cfg.groups);
  ADSceneBase::BuildScenes(cfg.scenes);
}

bool ADCenter::SortReq(const std::string& firstCode, const std::string& secondCode) const {
  // The strict comparison lets a stable sort keep units of equal weight in their order.
  return WeightOf(firstCode) > WeightOf(secondCode);
}

int ADCenter::WeightOf(const std::string& unitCode) const {
  const auto found = _dictUnitInfo.find(unitCode);
  return found == _dictUnitInfo.end() ? 0 : found->second.weight;
}

void ADCenter::Subscribe(const std::string& groupName, const std::string& unitName) {
  _dictUnitSubscribe.emplace(unitName, groupName);
}

void ADCenter::UnSubscribe(const std::string& groupName, const std::string& unitName) {
  _dictUnitSubscribe.erase({unitName, groupName});
}

bool ADCenter::HasSubscribe(const std::string& groupName, const std::string& unitName) const {
  return _dictUnitSubscribe.contains({unitName, groupName});
}

}  // namespace cabinet::Ad
