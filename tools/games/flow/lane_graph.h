#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "games/pipes/flow/rules/flow_level.h"

namespace cabinet::flow {

/// A set of lanes, one bit for each.
using Lanes = unsigned __int128;

constexpr Lanes Only(int lane) { return Lanes{1} << lane; }

constexpr int CountOf(Lanes lanes) {
  return std::popcount(static_cast<std::uint64_t>(lanes)) +
         std::popcount(static_cast<std::uint64_t>(lanes >> 64));
}

/// Removes the lowest lane from a set that has one, and gives it.
constexpr int TakeLowest(Lanes& lanes) {
  const auto low = static_cast<std::uint64_t>(lanes);
  const int lane =
      low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(lanes >> 64));
  lanes &= lanes - 1;
  return lane;
}

/// A board as the places that one path each must take. An open cell is the lane of the same number.
/// A bridge is that lane for its up–down path, and a further one for its left–right path.
class LaneGraph {
 public:
  /// Reads the level's board, not its answers.
  explicit LaneGraph(const FlowLevelData& level);

  Lanes All() const { return _all; }
  int Size() const { return static_cast<int>(_cells.size()); }
  int CellOf(int lane) const { return _cells[lane]; }
  Lanes Around(int lane) const { return _around[lane]; }
  /// The other lane of a bridge; empty for any other cell.
  Lanes Crossing(int lane) const { return _crossing[lane]; }

  /// Whether a step from `from`, then any number of steps through `open`, can arrive beside `to`.
  bool Connects(int from, int to, Lanes open) const;
  /// The fewest steps between two lanes on the empty board.
  int Distance(int from, int to) const;

 private:
  Lanes AroundAll(Lanes lanes) const;

  Lanes _all = 0;
  std::vector<int> _cells;
  std::vector<Lanes> _around, _crossing;
};

}  // namespace cabinet::flow
