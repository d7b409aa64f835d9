/*
 * Offers a fixed sum of coins for watching a video. The button starts the video, and
 * `OnVideoClose` pays through `AwardCoins` only if it was rewarded, then closes the window in
 * either case.
 */
#include "lobby/reward/ad_earn_coin_window.h"

#include "UI/Common/UIAdEarnCoinBtn.h"
#include "UI/Common/UIAdEarnCoinFrame.h"
#include "ads/ad_labor.h"
#include "ads/ad_scene_name.h"
#include "ads/game_analytics.h"
#include "lobby/reward/coin_reward.h"
#include "platform/base/log.h"

namespace cabinet {
namespace {

// Both the label and the payment read this value, so the sum shown is the sum paid.
constexpr int OFFERED_COINS = 25;

}  // namespace

void AdEarnCoinWindow::OnInit() {
  WindowExtend::OnInit();
  auto* frmAchieve = Skin<UI::Common::UIAdEarnCoinFrame>();
  frmAchieve->txtContent->SetText(Format("+{0}", OFFERED_COINS));
  frmAchieve->btnPlay->onClick.Add({this, &AdEarnCoinWindow::OnPlayBtnClick});
  GameAnalytics::inst().CollectUIEvent("video_after_shop");
}

void AdEarnCoinWindow::OnPlayBtnClick() {
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_SHOP_CLOSE, {this, &AdEarnCoinWindow::OnVideoClose});
}

void AdEarnCoinWindow::OnVideoClose(bool isRewarded) {
  Log::Info("AdEarnCoinWindow.OnVideoClose with param {}", isRewarded ? "True" : "False");
  if (isRewarded) AwardCoins(OFFERED_COINS, ObtainType::OT_SHOP_QUIT_VIDEO);
  Close();
}

}  // namespace cabinet
