/*
 * Pays out a prize: coins go through `AwardCoins`, while any other type ignores `count` and calls
 * `onReceived` before returning.
 */
#include "lobby/roulette/roulette_prize.h"

#include "core/message.h"
#include "lobby/reward/coin_reward.h"

namespace cabinet {

void AwardRoulettePrize(RouletteRewardType type, int count, Action onReceived) {
  if (type == RouletteRewardType::ADD_COIN) {
    AwardCoins(count, ObtainType::OT_ROULETTE, std::move(onReceived));
  } else {
    Message::Send(MsgType::FREE_USE_TIP);
    onReceived();
  }
}

}  // namespace cabinet
