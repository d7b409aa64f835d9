/*
 * Splits the configured app string into two keys, subscribes units to the event stream of their
 * format and answers what arrives there. Loads, failures and closes end in a report of the video
 * state, while the other events change nothing. Interstitials also need a connection before they
 * load or count as available.
 */
#include "ads/networks/mintegral.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/host/device.h"

namespace cabinet::Ad {
namespace {

bool IsOnline() {
  return host::Device::inst().reachability != host::NetworkReachability::NOT_REACHABLE;
}

}  // namespace

void MintegralAdBroker::InitMob(const AdCfg& cfg) {
  if (ActiveUnitKeys(cfg, AD_CHANNEL::MINTEGRAL, cfg.mintegralApp).empty()) return;
  const auto keys = Split(cfg.mintegralApp, '-');
  // "k-a" gives the key "k" and the id "a". A string with no hyphen, or with two, leaves both
  // parameters as they were.
  if (keys.size() != 2) return;
  MintergalAdParam::inst().apiKey = keys[0];
  MintergalAdParam::inst().appId = keys[1];
}

ADUnitBase* MintegralAdBroker::GenUnit(const AdUnitRawData& info) {
  return GenByFormat<MintegralInterstitialAd, MintegralRewardVideoAd>(info);
}

void MintegralAd::Subscribe() {
  const auto& sdk = InstalledSdk<MintegralSdk>();
  if (!sdk) return;
  // The pointer aims at one stream but shares ownership of the whole SDK object, so the stream
  // cannot die before its subscriber lets go.
  ListenTo({sdk, type() == AD_TYPE::VIDEO ? &sdk->rewardEvents : &sdk->interstitialEvents});
}

void MintegralAd::Show() {
  ADUnitBase::Show();
  OnImpression();
}

void MintegralAd::OnSdkEvent(const MintegralSdk::Event& event) {
  using enum MintegralSdk::Event::Kind;
  switch (event.kind) {
    case LOADED: OnLoaded(); break;
    case FAILED: Fail("load", event.error); break;
    case SHOWN_FAILED: Fail("show", event.error); break;
    case CLOSED:
      if (type() == AD_TYPE::VIDEO) OnVideoReward();
      OnClose();
      break;
    case LOAD_SUCCESS:
    case SHOWN:
    case CLICKED: return;
  }
  ReportVideoState();
}

void MintegralAd::Fail(std::string_view stage, std::string_view error) {
  // The digit tells the formats apart: a video that fails to load starts with "mt:load2", an
  // interstitial with "mt:load1".
  OnError(fmt::format("mt:{}{}:netstate:{}:{}:{}:{}", stage, type() == AD_TYPE::VIDEO ? 2 : 1,
                      host::Device::inst().reachability, error, MintergalAdParam::inst().appId,
                      _key));
}

void MintegralInterstitialAd::LoadAd() {
  if (!IsOnline()) return OnError("");
  MintegralAd::LoadAd();
}

bool MintegralInterstitialAd::IsUnitAvaiable() const {
  return IsOnline() && MintegralAd::IsUnitAvaiable();
}

}  // namespace cabinet::Ad
