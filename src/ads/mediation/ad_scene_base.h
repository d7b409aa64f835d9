#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/ad_group.h"

namespace cabinet::Ad {

/// A placement: it turns the game's request for an ad into a show by one of its groups.
class ADSceneBase : public Object {
 public:
  /// Makes the records' scenes, each in place of any older one of its code.
  static void BuildScenes(const std::vector<AdSceneInfo>& records);
  static void ClearAllScenes();
  static ADSceneBase* FetchScene(std::string_view name);

  explicit ADSceneBase(AdSceneInfo info) : _info(std::move(info)) {}

  const std::string& name() const { return _info.code; }
  bool isAvaiable() const { return FetchSuitGroup() != nullptr; }

  /// Has each group load a unit. A group that is below its daily limit keeps those after it from
  /// loading, and the answer is then `NO_GROUP`.
  LoadResult LoadGroup();
  /// The first group that is not cooling down, whether or not it has an ad; or null.
  ADGroup* FetchSuitGroup() const;
  /// When there is nothing to show, `calleeClose` is dropped and `calleeVideoClose` gets false.
  void Show();
  void ShowNative(const ADExternalHandleDef::calleeFetchNative2Show& calleeShowNative) const;

  void ShowBanner() const { ForShowingUnits(&ADUnitBase::ShowBanner); }
  void HideBanner() const { ForShowingUnits(&ADUnitBase::HideBanner); }
  void HideByChartBoost() const { ForShowingUnits(&ADUnitBase::HideByChartBoost); }
  void AdjustPostionByChartBoost() const {
    ForShowingUnits(&ADUnitBase::AdjustPostionByChartBoost);
  }

  /// Set before `Show`. Each runs once, when the ad has closed; the second gets the reward flag.
  ADExternalHandleDef::calleeVoid2Void calleeClose;
  ADExternalHandleDef::calleeBool2Void calleeVideoClose;

 protected:
  /// Counts the show, when the group has a daily limit here.
  virtual void OnShow(const std::string& groupName);

 private:
  void OnGroupClose(bool canVideoReward);
  void ReportShow(bool isShown) const;
  void ForShowingUnits(void (ADUnitBase::*operation)()) const;

  AdSceneInfo _info;
};

}  // namespace cabinet::Ad
