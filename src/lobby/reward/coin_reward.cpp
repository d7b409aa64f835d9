#include "lobby/reward/coin_reward.h"

#include "ads/game_analytics.h"
#include "progress/char_model.h"

namespace cabinet {

void AwardCoins(int count, ObtainType type, Action onReceived) {
  PayCoins(count, type);
  onReceived();
}

void PayCoins(int count, ObtainType type) {
  CharModel::inst().AddGold(count);
  if (type != ObtainType::NONE) GameAnalytics::inst().SendObtainGoldEvent(type, count);
}

}  // namespace cabinet
