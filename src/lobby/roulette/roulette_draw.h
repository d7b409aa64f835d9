#pragma once

#include "lobby/roulette/roulette_define.h"
#include "platform/base/singleton.h"

namespace cabinet {

/// The slot that a draw from 0 to 1 wins. A draw beyond all the shares wins the last one.
int PickRouletteSlot(const RouletteTable& table, float draw);

/// The draws of the three wheels. Each puts the slot won into `RouletteModel::rewardIndex`.
class RouletteModelProxy : public Singleton<RouletteModelProxy> {
 public:
  /// The very first spin gives a fixed slot, and so does one past today's limit of free coins.
  void GenerateReward();
};

class Roulette2ModelProxy : public Singleton<Roulette2ModelProxy> {
 public:
  void GenerateReward();
  /// Grants the second spin.
  void RewardRouletteCount();
};

class Roulette3ModelProxy : public Singleton<Roulette3ModelProxy> {
 public:
  void GenerateReward();
};

}  // namespace cabinet
