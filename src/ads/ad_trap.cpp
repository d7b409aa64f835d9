/*
 * Counts events by type in memory and turns a count into a yes or no, by chance while the count is
 * 3 or 4.
 */
#include "ads/ad_trap.h"

#include "platform/base/random.h"

namespace cabinet::Ad {

bool TrapRule::CountTrap(std::string_view, int cnt) { return FirstPassFinishTrap(cnt); }

bool TrapRule::FirstPassFinishTrap(int cnt) {
  if (cnt == 3) return Instance<Random>().Chance(0.1);
  if (cnt == 4) return Instance<Random>().Chance(0.45);
  return cnt >= 5;
}

void AdTrap::CountTrapTick(std::string_view type) { ++_dictCnt[std::string(type)]; }

bool AdTrap::CountTraped(std::string_view type) const {
  // A type that was never counted has no entry and answers false.
  const int* count = _dictCnt.Find(type);
  return count && TrapRule::CountTrap(type, *count);
}

void AdTrap::ResetCount(std::string_view type) {
  // Leaves an unknown type without an entry.
  if (int* count = _dictCnt.Find(type)) *count = 0;
}

}  // namespace cabinet::Ad
