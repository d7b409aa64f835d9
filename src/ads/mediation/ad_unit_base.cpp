/*
 * Carries a unit through its states, from request through load and show to close. Request marks it
 * as loading and queues it, BeginLoad starts the load, and the adapter then reports outcomes such
 * as OnLoaded, OnError and OnClose, which set the state and pass the news on. Listeners and load
 * feedback go through the host's main-thread hook, so they do not run inside the call that reports
 * the outcome.
 */
#include "ads/mediation/ad_unit_base.h"

#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/ad_req_center.h"
#include "ads/mediation/ad_util.h"
#include "ads/mediation/registry.h"
#include "platform/base/log.h"
#include "platform/host/device.h"

namespace cabinet::Ad {
namespace {

using Units = Registry<ADUnitBase>;

float Now() { return ADUtil::inst().realtimeSinceStartup; }

void Later(Action action) { ADUtil::inst().calleeMainThread(std::move(action)); }

}  // namespace

void ADUnitBase::BuildUnits(const std::vector<AdUnitRawData>& records, const UnitMaker& makeUnit) {
  Units::inst().Clear();
  for (const AdUnitRawData& record : records) {
    if (ADUnitBase* unit = makeUnit(record)) Units::inst().Put(record.code, unit);
  }
}

ADUnitBase* ADUnitBase::FetchUnit(std::string_view name) { return Units::inst().Fetch(name); }

void ADUnitBase::InitUint(const AdUnitRawData& info) {
  _ch = info.adChannel;
  _type = info.adType;
  _code = info.code;
  _key = info.unit;
  _reqItvSec = info.reqcd;
  // Other formats keep an empty hook, which makes their ReportVideoState do nothing.
  if (_type == AD_TYPE::VIDEO) calleeVideoStateChange = ADUtil::inst().calleeVideoStateChange;
  Subscribe();
}

void ADUnitBase::OnDispose() {
  // The answer can no longer come, and the queue must not go on counting the load.
  SendLoadFeedback();
  calleeClose.Clear();
  calleeFail.Clear();
  calleeVideoStateChange = nullptr;
}

bool ADUnitBase::showing() const {
  return _curState == AD_UNIT_STATE::SHOWUP || _curState == AD_UNIT_STATE::IMPRESSION;
}

bool ADUnitBase::onReqCD() const {
  // Without the NEVER test, a unit that has not failed could seem to be cooling down: at second 10
  // with a cooldown of 35, 10 - (-1) = 11 is below 35.
  return _lastErrorTime != NEVER && Now() - _lastErrorTime < _reqItvSec;
}

bool ADUnitBase::isLoadOvertime() const {
  return isLoading() && ADUtil::inst().IsUnitLoadOvertime(_reqStartTime);
}

void ADUnitBase::Request(bool isBackUp, int gameName) {
  OnRequest(isBackUp, gameName);
  AdReqCenter::inst().LoadAd(_code);
}

void ADUnitBase::OnRequest(bool /*isBackUp*/, int gameName) {
  _gameName = gameName;
  _curState = AD_UNIT_STATE::LOADING;
}

void ADUnitBase::DetectRequestConflict() const {
  if (!isLoading()) return;
  Raise({.strEvent = AD_UNIT_EVT::ERROR, .reason = "Request On Loading", .game = _gameName});
}

void ADUnitBase::BeginLoad(ADExternalHandleDef::calleeUnitBack feedback) {
  SendLoadFeedback();  // For an earlier load that never answered.
  // Stored before LoadAd, so that an adapter which answers within that call finds it.
  calleeLoadFeedback = std::move(feedback);
  LoadAd();
}

void ADUnitBase::LoadAd() {
  _reqStartTime = Now();
  const int reachability = static_cast<int>(host::Device::inst().reachability);
  Raise({.strEvent = AD_UNIT_EVT::REQUEST,
         .reason = std::to_string(reachability),
         .game = _gameName});
}

void ADUnitBase::GroupShow(const std::string& group, const std::string& sceneName) {
  Log::Info("GroupShow with group name{}", group);
  // Both names must be set before Show, since an adapter such as AdColonyAd reports its impression
  // from there and the record carries them.
  _lastGroupShown = group;
  _lastSceneShown = sceneName;
  Show();
}

void ADUnitBase::Show() {
  _canBeRewared = false;
  _curState = AD_UNIT_STATE::SHOWUP;
  AdMonitor::inst().OnUnitShow(_type);
}

void ADUnitBase::OnLoaded() {
  _curState = AD_UNIT_STATE::LOADED;
  SendLoadFeedback();
  _lastLoadedTime = Now();
  // A start time is used once: begun at 10 and loaded at 14 gives 4 seconds, while another load
  // event without a new start raises no record.
  if (const float start = std::exchange(_reqStartTime, NEVER); start != NEVER) {
    devLoadSec = Now() - start;
    Raise({.strEvent = AD_UNIT_EVT::LOADED, .loadSec = devLoadSec});
  }
  DetectAbandoned();
}

void ADUnitBase::OnError(const std::string& errorMsg) {
  devLastError = errorMsg;
  _curState = AD_UNIT_STATE::ERROR;
  _lastErrorTime = Now();
  SendLoadFeedback();
  if (!errorMsg.empty()) Raise({.strEvent = AD_UNIT_EVT::ERROR, .reason = errorMsg});
  DetectAbandoned();
  Later({this, [this] { calleeFail(this); }});
}

void ADUnitBase::OnImpression() {
  _curState = AD_UNIT_STATE::IMPRESSION;
  // Here loadSec is the wait between load and impression: loaded at 20 and shown at 50 gives 30.
  Raise({.strEvent = AD_UNIT_EVT::SHOWED,
         .loadSec = Now() - _lastLoadedTime,
         .game = ADUtil::inst().LastGame(),
         .scene = _lastSceneShown,
         .group = _lastGroupShown});
}

void ADUnitBase::OnClick() const { Raise({.strEvent = AD_UNIT_EVT::CLICKED, .game = _gameName}); }

void ADUnitBase::OnClose() {
  _curState = AD_UNIT_STATE::CLOSED;
  AdMonitor::inst().OnUnitClose(_type);
  Later({this, &ADUnitBase::FinishClose});
}

void ADUnitBase::FinishClose() {
  // Listeners run before the clearing, so they can still read the last group and the reward flag.
  calleeClose(this);
  _lastGroupShown.clear();
  _lastSceneShown.clear();
  _canBeRewared = false;
  DetectAbandoned();
}

void ADUnitBase::SendLoadFeedback() {
  // Emptying the field first lets just one of answer, new load or disposal send it. The action is
  // unowned and holds a Handle, so the feedback still runs when the unit has gone.
  if (auto feedback = std::exchange(calleeLoadFeedback, nullptr)) {
    Later({UNOWNED, [feedback, unit = Handle(this)] { feedback(unit); }});
  }
}

void ADUnitBase::DetectAbandoned() {
  if (_abandoned) Dispose();
}

void ADUnitBase::Raise(AdRecord record) const {
  record.source = ADUtil::ChannelName(_ch);
  record.unit = _code;
  ADUtil::inst().calleeADDataCollect(record);
}

}  // namespace cabinet::Ad
