/*
 * Gives coins to the player, with or without the pop-up, and runs the video that earns them.
 * `EarnCoinsByVideo` pays through `AwardCoins`, which falls back on `PayCoins` when no pop-up
 * opens.
 */
#include "lobby/reward/coin_reward.h"

#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "i18n/game_text.h"
#include "platform/host/device.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"
#include "progress/game.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

constexpr int VIDEO_COINS = 25;

}  // namespace

void AwardCoins(int count, ObtainType type, Action onReceived) {
  bool hasOpened = false;
  if (!WindowManager::GetWindow(WindowId::COIN_ACHIEVE)) {
    WindowManager::Open(WindowId::COIN_ACHIEVE, count, type, onReceived);
    // Looks again because `Open` may not have produced a window. Only a pop-up opened by this call
    // takes over the payment and the callback; in any other case both happen below, so the prize
    // is paid by one side alone.
    hasOpened = WindowManager::GetWindow(WindowId::COIN_ACHIEVE) != nullptr;
  }
  if (hasOpened) return;
  PayCoins(count, type);
  onReceived();
}

void PayCoins(int count, ObtainType type) {
  CharModel::inst().AddGold(count);
  if (type != ObtainType::NONE) GameAnalytics::inst().SendObtainGoldEvent(type, count);
}

void EarnCoinsByVideo(Action onVideoClose) {
  const bool isOffline =
      host::Device::inst().reachability == host::NetworkReachability::NOT_REACHABLE;
  // Being offline is not enough to refuse, since a video that is already available can still play.
  // On refusal `onVideoClose` is not called.
  if (isOffline && !ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_COMMON)) {
    return Game::ShowConfirmWindow(GameText::COMMON_11());
  }
  // The callback is copied into the lambda, so it stays valid after this function has returned.
  const auto pay = [onVideoClose](bool isRewarded) {
    if (isRewarded) {
      AwardCoins(VIDEO_COINS, ObtainType::OT_GAME_VIDEO);
      DailyDataModel::inst().WatchOneVideoInGame();
    }
    onVideoClose();
  };
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_COMMON, {UNOWNED, pay});
}

}  // namespace cabinet
