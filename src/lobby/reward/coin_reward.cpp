#include "lobby/reward/coin_reward.h"

#include "ads/game_analytics.h"
#include "progress/char_model.h"
#include "ui/window_manager.h"

namespace cabinet {

void AwardCoins(int count, ObtainType type, Action onReceived) {
  bool hasOpened = false;
  if (!WindowManager::GetWindow(WindowId::COIN_ACHIEVE)) {
    WindowManager::Open(WindowId::COIN_ACHIEVE, count, type, onReceived);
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

}  // namespace cabinet
