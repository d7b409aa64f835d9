#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/ad_unit_base.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/native_ad.h"

namespace cabinet::Ad {

/// A waterfall: it keeps one of its units loaded, and turns to the next when that one fails.
class ADGroup : public Object {
 public:
  /// Disposes every group and makes those of the records, from the units that exist.
  static void BuildGroups(const std::vector<AdGroupRawData>& records);
  static void ClearGroups();
  static ADGroup* FetchGroup(std::string_view id);

  explicit ADGroup(AdGroupRawData info);

  const AdGroupRawData& info() const { return _info; }
  bool isAvaiable() const { return true; }

  /// Requests the first unit that may load, unless one is ready, loading or showing.
  LoadResult LoadSingleUnit();
  /// Requests every unit that may load.
  void LoadAllUnits();
  /// Shows the first ready unit. `onClose` runs once it has closed, with whether it earned the
  /// reward. False, with nothing changed, when no unit is ready.
  bool Show(const std::string& sceneName, ADExternalHandleDef::calleeBool2Void onClose);
  /// The first ready unit, if that is a native one.
  INativeUnit* FetchAvaiableNativeUnit() const;
  /// Runs a banner operation on each unit that is showing.
  void ForShowingUnits(void (ADUnitBase::*operation)()) const;

  /// `LOADED` when a unit is ready, or else how the last unit stands.
  AD_UNIT_STATE DevFetchState() const;
  ADUnitBase* DevFetchUnit(std::string_view code) const;

 protected:
  virtual void OnUnitFail(ADUnitBase* unit);
  void OnDispose() override;

  /// In waterfall order, without those that have been disposed.
  std::vector<ADUnitBase*> Units() const;

 private:
  void InitUnits();
  void ReleaseUnits();
  ADUnitBase* FetchReadyUnit() const;
  /// Whether a load is needed. When none is, the group waits for the unit that makes it so.
  bool CheckGroup4Load();
  void InvokeUnitLoad(ADUnitBase& unit);
  /// Ends the group's wait for the unit. False when it was not waiting.
  bool StopWaitingFor(const ADUnitBase& unit);
  void OnUnitLoadFail(const ADUnitBase& unit);
  void OnUnitClose(ADUnitBase* unit);

  AdGroupRawData _info;
  std::vector<Handle<ADUnitBase>> _lstUnits;
  ADExternalHandleDef::calleeBool2Void calleeClose;
};

/// A group with a banner in it. A failed banner keeps its place on the screen until it is rebuilt,
/// and would be in the way of the next.
class BannerGroup final : public ADGroup {
 public:
  using ADGroup::ADGroup;

 private:
  void OnUnitFail(ADUnitBase* unit) override;
};

}  // namespace cabinet::Ad
