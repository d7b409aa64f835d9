#pragma once

#include <string>
#include <string_view>

#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"

namespace cabinet::Ad {

namespace AD_TRAP_TYPE {
inline constexpr char FIRST_PASS_FINISH[] = "first_pass_finish";
}

/// Turns a count into a yes or no, with rising odds.
namespace TrapRule {
bool CountTrap(std::string_view type, int cnt);
/// Never below 3, one time in ten at 3, nine in twenty at 4, and always from 5 on.
bool FirstPassFinishTrap(int cnt);
}  // namespace TrapRule

/// Counts how often the player has passed a point without an ad. Nothing is stored.
class AdTrap : public Singleton<AdTrap> {
 public:
  void CountTrapTick(std::string_view type);
  /// Whether an offer is due. Each question draws anew.
  bool CountTraped(std::string_view type) const;
  void ResetCount(std::string_view type);

 private:
  OrderedMap<std::string, int> _dictCnt;
};

}  // namespace cabinet::Ad
