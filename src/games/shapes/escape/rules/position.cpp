/*
 * Hashes positions into an open-addressed table that leads from each one to its number. Find and
 * Add both go through SlotOf, which yields either the position's slot or the empty slot where it
 * belongs.
 */
#include "games/shapes/escape/rules/position.h"

#include <bit>

namespace cabinet::escape {
namespace {

using Words = std::array<std::uint64_t, sizeof(Position) / sizeof(std::uint64_t)>;

std::uint64_t Hash(const Words& words) {
  static constexpr Words FACTORS{0x9E3779B97F4A7C15, 0xBF58476D1CE4E5B9, 0x94D049BB133111EB,
                                 0xD6E8FEB86659FD93};
  return words[0] * FACTORS[0] + words[1] * FACTORS[1] + words[2] * FACTORS[2] +
         words[3] * FACTORS[3];
}

bool AreSame(const Words& a, const Words& b) {
  return ((a[0] ^ b[0]) | (a[1] ^ b[1]) | (a[2] ^ b[2]) | (a[3] ^ b[3])) == 0;
}

}  // namespace

std::size_t PositionTable::SlotOf(const Position& position) const {
  const auto words = std::bit_cast<Words>(position);
  // The size less one has all its low bits set, so it wraps the probe as a mask. For 256 slots the
  // shift is 56, which leaves the top 8 bits of the hash.
  const std::size_t last = _slots.size() - 1;
  // Only the high bits of a product depend on all of its factor's.
  std::size_t slot = Hash(words) >> std::countl_zero(last);
  while (_slots[slot] != ABSENT &&
         !AreSame(words, std::bit_cast<Words>(_positions[_slots[slot]]))) {
    slot = (slot + 1) & last;
  }
  return slot;
}

std::pair<int, bool> PositionTable::Add(const Position& position) {
  int& slot = _slots[SlotOf(position)];
  if (slot != ABSENT) return {slot, false};
  slot = Size();
  _positions.push_back(position);

  // Staying at most a third full leaves empty slots for a probe to stop at. The 86th position
  // makes 258 > 256, so 1024 slots follow. The reference `slot` is invalid after the assign, hence
  // the number is returned by way of Size().
  if (_positions.size() * 3 > _slots.size()) {
    _slots.assign(_slots.size() * 4, ABSENT);
    for (int number = 0; number < Size(); ++number) _slots[SlotOf(_positions[number])] = number;
  }
  return {Size() - 1, true};
}

}  // namespace cabinet::escape
