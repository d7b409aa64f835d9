#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/mediation/ad_cfg.h"
#include "ads/mediation/ad_external_handle_def.h"
#include "ads/mediation/ad_record.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace cabinet::Ad {

/// Makes the unit for a record, or gives null.
using UnitMaker = Delegate<ADUnitBase*(const AdUnitRawData&)>;

/// One placement id on one network: the states that every ad goes through. An adapter ties it to a
/// network. All of it runs on the main thread, and groups and queue hear of an outcome a frame
/// later.
class ADUnitBase : public Object {
 public:
  /// Disposes every unit and makes those of the records.
  static void BuildUnits(const std::vector<AdUnitRawData>& records, const UnitMaker& makeUnit);
  static ADUnitBase* FetchUnit(std::string_view name);

  /// Makes a unit of an adapter class, listening to its network.
  template <class Unit>
  static Unit* GenUint(const AdUnitRawData& info) {
    Unit* unit = New<Unit>();
    unit->InitUint(info);
    return unit;
  }

  const std::string& code() const { return _code; }
  AD_TYPE type() const { return _type; }
  const std::string& lastGroupShown() const { return _lastGroupShown; }
  bool isInit() const { return _curState == AD_UNIT_STATE::INIT; }
  bool isLoading() const { return _curState == AD_UNIT_STATE::LOADING; }
  bool showing() const;
  bool failed() const { return _curState == AD_UNIT_STATE::ERROR; }
  bool invalidate() const { return failed() || _curState == AD_UNIT_STATE::CLOSED; }
  bool isAvaiable() const { return IsUnitAvaiable(); }
  /// Whether the current show has earned its reward.
  bool canVideoReward() const { return _canBeRewared; }
  /// Whether it failed too recently to be asked again.
  bool onReqCD() const;
  bool isLoadOvertime() const;
  /// Whether another unit is using something that the two share.
  virtual bool occupied() const { return false; }

  /// Turns `LOADING` and joins the request queue.
  virtual void Request(bool isBackUp, int gameName);
  void OnRequest(bool isBackUp, int gameName);
  /// Reports a request that meets a load under way.
  void DetectRequestConflict() const;
  /// Loads now. `feedback` runs exactly once: when the load has answered, or been given up, in
  /// which case the unit that it gets may be null.
  void BeginLoad(ADExternalHandleDef::calleeUnitBack feedback);
  void GroupShow(const std::string& group, const std::string& sceneName);

  virtual void RebuildRawUnit() { _curState = AD_UNIT_STATE::INIT; }
  virtual void DisposeRawUnit() {}
  virtual void HideByChartBoost() {}
  virtual void AdjustPostionByChartBoost() {}
  virtual void HideBanner() {}
  virtual void ShowBanner() {}

  /// The network's outcomes.
  void OnLoaded();
  void OnError(const std::string& errorMsg);
  void OnImpression();
  void OnClick() const;
  void OnVideoReward() { _canBeRewared = true; }
  void OnClose();

  Event<ADUnitBase*> calleeClose;
  Event<ADUnitBase*> calleeFail;
  std::string devLastError;
  float devLoadSec = 0;

 protected:
  /// Starts listening to the network.
  virtual void Subscribe() {}
  virtual void LoadAd();
  virtual void Show();
  virtual bool IsUnitAvaiable() const { return _curState == AD_UNIT_STATE::LOADED; }
  void OnDispose() override;

  /// Hands the record to the host's analytics, as this unit's.
  void Raise(AdRecord record) const;
  /// Tells the host whether this unit, when it is a video, can be shown.
  void ReportVideoState() const { calleeVideoStateChange(IsUnitAvaiable()); }

  /// The network's own id of the placement.
  std::string _key;
  /// Set to have the unit dispose itself after its next load, error or close.
  bool _abandoned = false;
  ADExternalHandleDef::calleeBool2Void calleeVideoStateChange;

 private:
  static constexpr float NEVER = -1;

  void InitUint(const AdUnitRawData& info);
  void SendLoadFeedback();
  void DetectAbandoned();
  void FinishClose();

  AD_CHANNEL _ch = AD_CHANNEL::NONE;
  AD_TYPE _type = AD_TYPE::NONE;
  std::string _code;
  int _gameName = -1;
  AD_UNIT_STATE _curState = AD_UNIT_STATE::INIT;
  float _reqStartTime = NEVER;
  float _reqItvSec = 0;
  bool _canBeRewared = false;
  float _lastErrorTime = NEVER;
  float _lastLoadedTime = NEVER;
  std::string _lastSceneShown;
  std::string _lastGroupShown;
  /// Set only while a load has begun and not answered.
  ADExternalHandleDef::calleeUnitBack calleeLoadFeedback;
};

}  // namespace cabinet::Ad
