/*
 * Connects units to the AdColony SDK. InitMob configures the zones, and each unit then takes its
 * own zone's events from the SDK, keeps the loaded ad's number for Show and passes the outcomes to
 * ADUnitBase.
 */
#include "ads/networks/ad_colony.h"

namespace cabinet::Ad {

void AdColonyAdBroker::InitMob(const AdCfg& cfg) {
  const auto& sdk = InstalledSdk<AdColonySdk>();
  const std::vector<std::string> zones = GetAdColonyAdZone(cfg);
  if (sdk && !zones.empty()) sdk->Configure({AdColonySdk::AppOptions::Orientation::ALL, zones});
}

std::vector<std::string> AdColonyAdBroker::GetAdColonyAdZone(const AdCfg& cfg) {
  return ActiveUnitKeys(cfg, AD_CHANNEL::ADCOLONY, cfg.adcolonyApp);
}

ADUnitBase* AdColonyAdBroker::GenUnit(const AdUnitRawData& info) {
  return GenByFormat<AdColonyInterstitialAd, AdColonyRewardVideoAd>(info);
}

void AdColonyAd::Subscribe() {
  if (_sdk) ListenTo({_sdk, &_sdk->events});
}

void AdColonyAd::Show() {
  ADUnitBase::Show();
  if (!_sdk || !_ad) return;
  _sdk->ShowAd(*_ad);
  // The SDK's events have no kind for an impression, so the show itself counts as one.
  OnImpression();
}

void AdColonyAd::OnSdkEvent(const AdColonySdk::Event& event) {
  using enum AdColonySdk::Event::Kind;
  if (event.zoneId != _key) return;
  switch (event.kind) {
    case LOADED:
      // Kept before OnLoaded, since the unit counts as available from then on.
      _ad = event.ad;
      OnLoaded();
      break;
    case CLOSED: OnClose(); break;
    case REQUEST_FAILED: OnError("Failed"); break;
    case EXPIRING: return OnError("OnExpiring");
    case REWARD_GRANTED:
      if (event.success && type() == AD_TYPE::VIDEO) OnVideoReward();
      return;
  }
  // Runs after the state has changed, because the report reads it.
  ReportVideoState();
}

}  // namespace cabinet::Ad
