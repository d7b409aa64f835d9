/*
 * Runs the shows of the Ggo units and turns their events into unit outcomes. An interstitial
 * reports its impression from Show and its close on a CLOSED event, while the reward video feeds
 * itself the reward and the close within Show.
 */
#include "ads/networks/google.h"

#include "platform/base/log.h"

namespace cabinet::Ad {
namespace {

using enum GgoEvent;

void LogEvent(std::string_view format, GgoEvent event) {
  // Gives, for example, "HandleInterstitialLoaded event received"; REWARDED is not logged.
  const auto log = [&](auto name) { Log::Info("Handle{}{} event received", format, name); };
  if (event == LOADED) log("Loaded");
  if (event == OPENED) log("Opened");
  if (event == CLOSED) log("Closed");
  if (event == LEFT_APPLICATION) log("LeftApplication");
}

}  // namespace

void GgoInterstitialAd::Show() {
  ADUnitBase::Show();
  OnShowUp();
  OnImpression();
}

void GgoInterstitialAd::OnSdkEvent(const GgoEvent& event) {
  LogEvent("Interstitial", event);
  if (event == LOADED) OnLoaded();
  if (event == CLOSED) OnClose();
}

void GgoNativeInterstitialAd::OnShowUp() {
  if (!ADUtil::inst().calleeNativeInterstitialTrap()) return;
  Raise({.strEvent = AD_UNIT_EVT::NATIVE_INSERT_TRAP});
  ADUtil::inst().calleeNativeInterstitialCatchOnce();
}

void GgoRewardBasedVideoAd::Show() {
  // Counted as showing, since the close takes one off that count.
  ADUnitBase::Show();
  // Follows the base Show, which resets the reward flag, and precedes the close.
  OnSdkEvent(REWARDED);
  OnSdkEvent(CLOSED);
}

void GgoRewardBasedVideoAd::OnSdkEvent(const GgoEvent& event) {
  if (!IsCurrent()) return;
  LogEvent("RewardBasedVideo", event);
  if (event == LOADED) OnLoaded();
  if (event == REWARDED) OnVideoReward();
  if (event == CLOSED) {
    // Freed before OnClose and the report, so that whatever they set off finds it unoccupied.
    Player::inst().isOccupied = false;
    OnClose();
  }
  if (event == LOADED || event == CLOSED) ReportVideoState();
}

}  // namespace cabinet::Ad
