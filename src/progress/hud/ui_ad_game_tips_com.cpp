/*
 * Sells tips to the player: a click asks the game's callback for one, and the payment follows only
 * when the callback reports that it was given. `RefreshState` works out whether the next tip is
 * free, and `RefreshEnabled` builds on that, so it runs second. A tip offered through
 * `FREE_USE_TIP` or the notification flag takes the same route to the game but skips the payment.
 */
#include "progress/hud/ui_ad_game_tips_com.h"

#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "core/global_data.h"
#include "core/message.h"
#include "i18n/game_text.h"
#include "lobby/mission/mission_manager.h"
#include "progress/char_model.h"
#include "progress/game.h"
#include "progress/game_play_monitor.h"
#include "ui/notification_center.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Common {
namespace {

bool CanPay() { return CharModel::inst().gold() >= GlobalData::GAME_TIPS_COST; }

}  // namespace

void UIAdGameTipsCom::ConstructFromResource() {
  UIAdGameTipsComBase::ConstructFromResource();
  onAddedToStage.Add({this, &UIAdGameTipsCom::OnFirstShown});
}

void UIAdGameTipsCom::OnDispose() {
  Message::RemoveListeners(this);
  UIAdGameTipsComBase::OnDispose();
}

void UIAdGameTipsCom::OnFirstShown() {
  // Removes itself, so that showing the button again does not register the listeners twice.
  onAddedToStage.Remove({this, &UIAdGameTipsCom::OnFirstShown});
  RefreshState();
  RefreshEnabled();
  onClick.Add({this, &UIAdGameTipsCom::OnTipClick});
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, {this, &UIAdGameTipsCom::RefreshEnabled});
  Message::AddListener(MsgType::FREE_USE_TIP, {this, &UIAdGameTipsCom::OfferFreeTip});
  // Clears the flag while reading it, so one notification leads to one offer.
  if (std::exchange(NotificationCenter::inst().showTips, false)) OfferFreeTip();
}

void UIAdGameTipsCom::SetLocked(bool isLocked) {
  _isLocked = isLocked;
  RefreshEnabled();
}

void UIAdGameTipsCom::RefreshState() {
  // With an allowance of 3 and 1 used, 2 are left and the button shows its free state; at 0 or
  // below it shows the paid one.
  const int freeTips = GlobalData::FREE_TIP_CNT - CharModel::inst().FreeTipCnt();
  _isFree = freeTips > 0;
  ctrlState->SetIndex(_isFree ? 1 : 0);
  lblFree2->SetText(std::to_string(freeTips));
}

void UIAdGameTipsCom::RefreshEnabled() {
  // A player with neither free tips nor coins can still click if a video is available, as the
  // click then leads to earning coins.
  const bool canEarn = ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_SHOP_CLOSE);
  SetEnabled(!_isLocked && (_isFree || CanPay() || canEarn));
}

void UIAdGameTipsCom::OnTipClick() {
  if (!_isFree && !CanPay()) return Game::CheckVideoEarnCoin();
  // The free state and the stage are fixed at the click, since a tip given over time may finish
  // after either has changed.
  InvokeTip(
      {this, [this, isFree = _isFree, stage = GameSltInfo::inst()] { PayForTip(isFree, stage); }});
}

void UIAdGameTipsCom::InvokeTip(const Action& onGiven) {
  if (calleeDelayInvoke) {
    calleeDelayInvoke(onGiven);
  } else if (calleeInvokeTip()) {
    onGiven();
  }
}

void UIAdGameTipsCom::PayForTip(bool isFree, const GameSltInfo& stage) {
  if (isFree) {
    CharModel::inst().CostFreeTipOnce();
  } else {
    CharModel::inst().UseGold(GlobalData::GAME_TIPS_COST);
    GameAnalytics::inst().SendUseGoldEvent(UseGoldType::UGT_GOLD_TIP, GlobalData::GAME_TIPS_COST);
  }
  GamePlayMonitor::UseTipOnce();
  MissionManager::inst().AddCheckCount(MissionCheckType::USE_TIP, 1, stage.name, stage.Key());
  RefreshState();
}

// The empty action means that nothing is charged or counted. The tip waits for the confirm window
// and the effect, by which time the button may be disposed, hence the check.
void UIAdGameTipsCom::OfferFreeTip() {
  const Action giveTip(this, [this] {
    if (!IsDisposed()) InvokeTip([] {});
  });
  Game::ShowConfirmWindow(
      GameText::NOTIFICATION_5(),
      {this, [giveTip] { WindowManager::Open(WindowId::USE_TIP_EFFECT, giveTip); }});
}

}  // namespace cabinet::UI::Common
