/*
 * Keeps the app id, builds the network's two kinds of unit and turns its events into the shared
 * unit callbacks. A show counts its impression at once, without waiting for an event, whereas
 * loading and closing follow the events that come in.
 */
#include "ads/networks/iron.h"

namespace cabinet::Ad {

void IronAdBroker::InitMob(const AdCfg& cfg) {
  if (ActiveUnitKeys(cfg, AD_CHANNEL::IRON, cfg.ironApp).empty()) return;
  IronAdParam::inst().ironApp = cfg.ironApp;
}

ADUnitBase* IronAdBroker::GenUnit(const AdUnitRawData& info) {
  return GenByFormat<IronAdInterstitialAd, IronAdRewardVideoAd>(info);
}

void IronAdInterstitialAd::Show() {
  ADUnitBase::Show();
  OnImpression();
}

void IronAdInterstitialAd::OnSdkEvent(const IronInterstitialEvent& event) {
  using enum IronInterstitialEvent;
  if (event == READY) OnLoaded();
  if (event == CLICKED) OnClick();
  if (event == CLOSED) OnClose();
}

void IronAdRewardVideoAd::Show() {
  ADUnitBase::Show();
  OnImpression();
}

void IronAdRewardVideoAd::OnSdkEvent(const IronRewardEvent& event) {
  using enum IronRewardEvent;
  if (event == AVAILABLE) OnLoaded();
  if (event == REWARDED) OnVideoReward();
  if (event == CLOSED) OnClose();
  // Comes after the handlers above, so the report follows whatever a load or a close has changed.
  if (event == AVAILABLE || event == CLOSED || event == SHOW_FAILED) ReportVideoState();
}

}  // namespace cabinet::Ad
