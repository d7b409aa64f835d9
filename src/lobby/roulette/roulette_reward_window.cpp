/*
 * Offers the prize of one slot as it is or, after a rewarded video, in its video amount. Both ways
 * go through `AwardRoulettePrize` and then close this window, but they differ in the callback: the
 * plain one closes the wheel, while the video one may grant another spin, by a flag in
 * `RouletteModel` and a message that the wheel listens for.
 */
#include "lobby/roulette/roulette_reward_window.h"

#include "UI/Common/UIBtnCommon.h"
#include "UI/Lobby/UIRouletteRewardBtn.h"
#include "UI/Lobby/UIRouletteRewardFrame.h"
#include "ads/ad_labor.h"
#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "core/message.h"
#include "lobby/roulette/roulette_model.h"
#include "lobby/roulette/roulette_prize.h"
#include "platform/base/format.h"
#include "progress/daily_data_model.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

bool HasVideo() { return ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_TIMEGIFT); }

void CloseWheel() { WindowManager::Close(WindowId::ROULETTE); }

void GrantSecondSpinOrClose() {
  RouletteModel& model = RouletteModel::inst();
  // The flag stays set until a wheel is opened again, so the prize of the second spin ends here
  // and one wheel grants no third.
  if (model.rewardedRouletteCount() || !HasVideo()) return CloseWheel();
  model.SetRewardedRouletteCount(true);
  Message::Send(MsgType::REWARD_ROULETTE_COUNT);
}

}  // namespace

RouletteRewardWindow::RouletteRewardWindow(int slot)
    : _prize(RouletteDefine::REWARD_LIST.at(slot)) {
  modal = true;
}

void RouletteRewardWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Lobby::UIRouletteRewardFrame>();
  skin->ctrlRewardType->SetIndex(static_cast<int>(_prize.rewardType));
  skin->txtReward->SetText(Format("+{0}", _prize.rewardCount));
  skin->btnVideoReward->txtReward->SetText(Format("+{0}", _prize.adRewardCount));
  skin->btnVideoReward->SetEnabled(HasVideo());
  skin->btnVideoReward->onClick.Add({this, &RouletteRewardWindow::OnVideoBtnClick});
  skin->btnReward->onClick.Add({this, &RouletteRewardWindow::OnCloseBtnClick});
}

void RouletteRewardWindow::OnCloseBtnClick() {
  if (_prize.rewardType == RouletteRewardType::ADD_COIN) {
    DailyDataModel& today = DailyDataModel::inst();
    today.SetRouletteCoinNotWatchAd(today.rouletteCoinNotWatchAd() + 1);
  } else {
    ++RouletteModel::inst().notWatchAdCount;
  }
  // `CloseWheel` is a plain function and needs no owner, so it still runs if the prize is received
  // after this window is freed.
  AwardRoulettePrize(_prize.rewardType, _prize.rewardCount, CloseWheel);
  Close();
}

void RouletteRewardWindow::OnVideoBtnClick() {
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_TIMEGIFT,
                       {this, &RouletteRewardWindow::OnVideoClose});
}

void RouletteRewardWindow::OnVideoClose(bool isRewarded) {
  // Without the reward the window stays open, and the player can still take the plain prize.
  if (!isRewarded) return;
  AwardRoulettePrize(_prize.rewardType, _prize.adRewardCount, GrantSecondSpinOrClose);
  Close();
}

}  // namespace cabinet
