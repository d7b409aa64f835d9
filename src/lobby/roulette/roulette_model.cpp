/*
 * Each setter stores its value before it raises the event, so a listener that reads the model back
 * already sees the new value.
 */
#include "lobby/roulette/roulette_model.h"

namespace cabinet {

void RouletteModel::SetTryCount(int count) {
  _tryCount = count;
  SendEvent(RouletteEvent::TRY_COUNT_UPDATE);
}

void RouletteModel::SetRewardIndex(int slot) {
  _rewardIndex = slot;
  SendEvent(RouletteEvent::REWARD_UPDATE);
}

void RouletteModel::SetRewardedRouletteCount(bool isRewarded) {
  _rewardedRouletteCount = isRewarded;
  SendEvent(RouletteEvent::REWARD_ROULETTE_COUNT_UPDATE);
}

}  // namespace cabinet
