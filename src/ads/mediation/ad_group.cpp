/*
 * Runs waterfalls of ad units: a group requests a unit, moves on when it fails, and reports the
 * close to whoever asked for the show. Units send failures and closes to each group that lists
 * them, and the subscriptions in `ADCenter` decide which of those groups act. The first failure or
 * close ends a subscription. Units must be built before the groups, which look them up once, in
 * the constructor.
 */
#include "ads/mediation/ad_group.h"

#include <algorithm>

#include "ads/mediation/ad_center.h"
#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/registry.h"
#include "platform/base/log.h"

namespace cabinet::Ad {
namespace {

using Groups = Registry<ADGroup>;

bool IsInUse(const ADUnitBase& unit) {
  return unit.isAvaiable() || unit.isLoading() || unit.showing();
}

}  // namespace

void ADGroup::BuildGroups(const std::vector<AdGroupRawData>& records) {
  ClearGroups();
  for (const AdGroupRawData& record : records) {
    Groups::inst().Put(record.code, ADUtil::ContainBanner(record) ? New<BannerGroup>(record)
                                                                  : New<ADGroup>(record));
    AdMonitor::inst().OnGroupInit(record.cooldown);
  }
}

void ADGroup::ClearGroups() { Groups::inst().Clear(); }

ADGroup* ADGroup::FetchGroup(std::string_view id) { return Groups::inst().Fetch(id); }

ADGroup::ADGroup(AdGroupRawData info) : _info(std::move(info)) { InitUnits(); }

void ADGroup::OnDispose() {
  calleeClose = nullptr;
  ReleaseUnits();
}

void ADGroup::InitUnits() {
  for (const AdUnitBrief& brief : _info.units) {
    ADUnitBase* unit = ADUnitBase::FetchUnit(brief.unit);
    // A code that names no unit is passed over, and the group works with the rest.
    if (!unit) continue;
    unit->calleeFail.Add({this, &ADGroup::OnUnitFail});
    unit->calleeClose.Add({this, &ADGroup::OnUnitClose});
    _lstUnits.push_back(unit);
  }
}

void ADGroup::ReleaseUnits() {
  for (ADUnitBase* unit : Units()) {
    unit->calleeFail.RemoveOwner(this);
    unit->calleeClose.RemoveOwner(this);
  }
  _lstUnits.clear();
}

std::vector<ADUnitBase*> ADGroup::Units() const {
  std::vector<ADUnitBase*> units;
  for (ADUnitBase* unit : _lstUnits) {
    if (unit && !unit->IsDisposed()) units.push_back(unit);
  }
  return units;
}

ADUnitBase* ADGroup::FetchReadyUnit() const {
  for (ADUnitBase* unit : Units()) {
    if (unit->isAvaiable()) return unit;
  }
  return nullptr;
}

// `EXIST` also covers a group whose units are all occupied. With A occupied, B on request cooldown
// and C free, C is requested and the result is `ADD`; were C occupied too, it would be `CD`.
LoadResult ADGroup::LoadSingleUnit() {
  LoadResult result = LoadResult::EXIST;
  if (!CheckGroup4Load()) return result;
  for (ADUnitBase* unit : Units()) {
    if (unit->occupied()) continue;
    if (unit->onReqCD() || unit->isLoadOvertime()) {
      result = LoadResult::CD;
      continue;
    }
    InvokeUnitLoad(*unit);
    return LoadResult::ADD;
  }
  return result;
}

bool ADGroup::CheckGroup4Load() {
  for (ADUnitBase* unit : Units()) {
    // A load that has run overtime does not count, so a stuck unit does not hold up the waterfall.
    // Subscribing to the unit found lets its failure start the next one.
    if (unit->isAvaiable() || (!unit->occupied() && IsInUse(*unit) && !unit->isLoadOvertime())) {
      ADCenter::inst().Subscribe(_info.code, unit->code());
      return false;
    }
  }
  return true;
}

void ADGroup::LoadAllUnits() {
  for (ADUnitBase* unit : Units()) {
    if (!unit->occupied() && !IsInUse(*unit) && !unit->onReqCD()) InvokeUnitLoad(*unit);
  }
}

void ADGroup::InvokeUnitLoad(ADUnitBase& unit) {
  // Must precede the request: a failure reported from inside `Request` would otherwise find no
  // subscription and be ignored.
  ADCenter::inst().Subscribe(_info.code, unit.code());
  unit.Request(false, -1);
}

bool ADGroup::Show(const std::string& sceneName, ADExternalHandleDef::calleeBool2Void onClose) {
  ADUnitBase* unit = FetchReadyUnit();
  if (!unit) return false;
  // The callback and the subscription must both be in place before the unit is shown, as
  // `OnUnitClose` needs them.
  calleeClose = std::move(onClose);
  ADCenter::inst().Subscribe(_info.code, unit->code());
  unit->GroupShow(_info.code, sceneName);
  AdMonitor::inst().OnGroupShow(_info.cooldown);
  return true;
}

INativeUnit* ADGroup::FetchAvaiableNativeUnit() const {
  return dynamic_cast<INativeUnit*>(FetchReadyUnit());
}

void ADGroup::ForShowingUnits(void (ADUnitBase::*operation)()) const {
  for (ADUnitBase* unit : Units()) {
    if (unit->showing()) (unit->*operation)();
  }
}

bool ADGroup::StopWaitingFor(const ADUnitBase& unit) {
  if (!ADCenter::inst().HasSubscribe(_info.code, unit.code())) return false;
  ADCenter::inst().UnSubscribe(_info.code, unit.code());
  return true;
}

void ADGroup::OnUnitFail(ADUnitBase* unit) {
  if (StopWaitingFor(*unit)) OnUnitLoadFail(*unit);
}

// Looks only at units after the failed one. If A of A, B and C fails while B is on request
// cooldown, C is requested; if B is in use, the search ends there.
void ADGroup::OnUnitLoadFail(const ADUnitBase& unit) {
  const std::vector<ADUnitBase*> units = Units();
  auto next = std::ranges::find(units, &unit);
  if (next == units.end()) return;
  while (++next != units.end()) {
    if (IsInUse(**next)) return;
    if (!(*next)->onReqCD()) return InvokeUnitLoad(**next);
  }
  Log::Info("All unit Failed");
}

// A unit may belong to several groups. One that waited for it but did not show it loses its
// subscription here and goes no further.
void ADGroup::OnUnitClose(ADUnitBase* unit) {
  // An earlier group's callback may have deployed anew, and given this group's code to another.
  if (IsDisposed() || !StopWaitingFor(*unit) || unit->lastGroupShown() != _info.code) return;
  AdMonitor::inst().OnGroupClose(_info.cooldown);
  // The member is emptied before the call, so the callback may show this group again without
  // losing the new `onClose`.
  std::exchange(calleeClose, nullptr)(unit->canVideoReward());
}

AD_UNIT_STATE ADGroup::DevFetchState() const {
  if (FetchReadyUnit()) return AD_UNIT_STATE::LOADED;
  const std::vector<ADUnitBase*> units = Units();
  if (units.empty()) return AD_UNIT_STATE::INIT;
  if (units.back()->isLoading()) return AD_UNIT_STATE::LOADING;
  return units.back()->failed() ? AD_UNIT_STATE::ERROR : AD_UNIT_STATE::INIT;
}

ADUnitBase* ADGroup::DevFetchUnit(std::string_view code) const {
  for (ADUnitBase* unit : Units()) {
    if (unit->code() == code) return unit;
  }
  return nullptr;
}

void BannerGroup::OnUnitFail(ADUnitBase* unit) {
  // The rebuild comes before the base handler, which may request the next unit at once. A lone
  // unit is left as it is.
  if (Units().size() >= 2) unit->RebuildRawUnit();
  ADGroup::OnUnitFail(unit);
}

}  // namespace cabinet::Ad
