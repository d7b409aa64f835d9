#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "games/shapes/escape/rules/escape_map.h"

namespace cabinet::escape {

/// A board in the compact form that searches use: for each block, in the level's order, how many
/// cells lie before it in its line.
using Position = std::array<std::uint8_t, EscapeMap::MAX_BLOCKS>;

/// A set of positions, numbered from 0 in the order of their adding. Any number of threads may read
/// it while none adds.
class PositionTable {
 public:
  static constexpr int ABSENT = -1;

  int Size() const { return static_cast<int>(_positions.size()); }
  const Position& operator[](int number) const { return _positions[number]; }
  /// Its number, or `ABSENT`.
  int Find(const Position& position) const { return _slots[SlotOf(position)]; }
  /// Its number, and whether it is new.
  std::pair<int, bool> Add(const Position& position);

 private:
  std::size_t SlotOf(const Position& position) const;

  std::vector<Position> _positions;
  /// Open addressing. The size is a power of two.
  std::vector<int> _slots = std::vector<int>(256, ABSENT);
};

}  // namespace cabinet::escape
