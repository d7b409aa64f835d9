/*
 * Chooses the winning slot for the three wheels and stores it in `RouletteModel` before any prize
 * is paid. The second and third wheels draw by probability alone, while the first has two fixed
 * outcomes that come before its draw.
 */
#include "lobby/roulette/roulette_draw.h"

#include "lobby/roulette/roulette_model.h"
#include "platform/base/random.h"
#include "platform/host/prefs.h"
#include "progress/daily_data_model.h"
#include "progress/prefs_def.h"

namespace cabinet {
namespace {

using namespace RouletteDefine;

/// Absorbs the rounding of the shares.
constexpr float TOLERANCE = 0.000001f;

void Draw(const RouletteTable& table) {
  RouletteModel::inst().SetRewardIndex(PickRouletteSlot(table, Instance<Random>().Range(0.f, 1.f)));
}

}  // namespace

int PickRouletteSlot(const RouletteTable& table, float draw) {
  const int last = static_cast<int>(table.size()) - 1;
  for (int slot = 0; slot < last; ++slot) {
    draw -= table[slot].probability;
    if (draw <= TOLERANCE) return slot;
  }
  // The last slot takes whatever remains, so shares that fall slightly short of 1 still give a
  // valid slot.
  return last;
}

void RouletteModelProxy::GenerateReward() {
  host::Prefs& prefs = host::Prefs::inst();
  // Only the key's presence counts, not its value. Once it is written, this branch is not taken
  // again while the key remains.
  if (!prefs.HasKey(PrefsDef::IS_FIRST_ROULETTE_REWARD)) {
    prefs.SetInt(PrefsDef::IS_FIRST_ROULETTE_REWARD, 1);
    RouletteModel::inst().SetRewardIndex(FIRST_REWARD);
  } else if (DailyDataModel::inst().rouletteCoinNotWatchAd() >=
             ROULETTE_COIN_NOT_WATCH_AD_MAX_COUNT) {
    // Slot 4 of `REWARD_LIST` is the tip, so no more coins are won on this wheel while the day's
    // count stands at two or above.
    RouletteModel::inst().SetRewardIndex(ROULETTE_COIN_NOT_WATCH_AD_REWARD);
  } else {
    Draw(REWARD_LIST);
  }
}

void Roulette2ModelProxy::GenerateReward() { Draw(REWARD_LIST2); }

void Roulette2ModelProxy::RewardRouletteCount() {
  RouletteModel::inst().SetRewardedRouletteCount(true);
}

void Roulette3ModelProxy::GenerateReward() { Draw(REWARD_LIST3); }

}  // namespace cabinet
