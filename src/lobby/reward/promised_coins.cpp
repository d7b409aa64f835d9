/*
 * Keeps one saved sum for the promises of all objects, while each object remembers its own share.
 * With promises of 25 and 10 open, 35 is saved, and taking the 25 leaves 10.
 */
#include "lobby/reward/promised_coins.h"

#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/prefs_def.h"

namespace cabinet {

// Must run before this run makes any promise, because it pays and clears the whole saved sum,
// whoever noted it.
void PromisedCoins::PayLeftovers() {
  host::Prefs& prefs = host::Prefs::inst();
  const int count = prefs.GetCount(PrefsDef::PROMISED_COINS);
  if (count == 0) return;
  CharModel::inst().AddGold(count);
  prefs.SetInt(PrefsDef::PROMISED_COINS, 0);
}

void PromisedCoins::Add(int count) {
  host::Prefs& prefs = host::Prefs::inst();
  _count += count;
  prefs.SetInt(PrefsDef::PROMISED_COINS, prefs.GetCount(PrefsDef::PROMISED_COINS) + count);
}

int PromisedCoins::Take() {
  const int count = _count;
  if (count != 0) Add(-count);
  return count;
}

}  // namespace cabinet
