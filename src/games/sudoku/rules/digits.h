/*
 * Keeps a set of digits in two forms: bits for quick membership and comparison, and an array for
 * the order of adding. Add and Remove must change both together. Bit n stands for digit n, so {1,
 * 3} is 0b1010 and bit 0 stays unused.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace cabinet::sudoku {

inline constexpr std::array DIGITS{1, 2, 3, 4, 5, 6, 7, 8, 9};

constexpr bool IsDigit(int number) { return number >= 1 && number <= 9; }

/// A set of the digits 1 to 9 that remembers the order in which they were added. That order decides
/// which hint is found first, but plays no part in equality. Other numbers are never members.
class Digits {
 public:
  Digits() = default;
  Digits(std::initializer_list<int> digits) {
    for (int digit : digits) Add(digit);
  }

  // The range check comes first, because shifting by a negative or too large number is undefined.
  bool Contains(int digit) const { return IsDigit(digit) && (_bits >> digit & 1); }
  bool IsWithin(const Digits& other) const { return (_bits & ~other._bits) == 0; }
  bool Overlaps(const Digits& other) const { return (_bits & other._bits) != 0; }

  void Add(int digit) {
    // Refusing duplicates keeps the size within the nine places of _order, and a digit added again
    // keeps its first place.
    if (!IsDigit(digit) || Contains(digit)) return;
    _order[_size++] = static_cast<std::uint8_t>(digit);
    _bits |= 1 << digit;
  }
  void Add(const Digits& digits) {
    for (int digit : digits) Add(digit);
  }
  void Remove(int digit) {
    if (!Contains(digit)) return;
    // The search runs over the old size, which then drops by one. Later digits close the gap: {4,
    // 7, 2} without 7 is {4, 2}.
    std::ranges::remove(_order.begin(), _order.begin() + _size--, digit);
    _bits &= ~(1 << digit);
  }

  Digits With(int digit) const {
    Digits result = *this;
    result.Add(digit);
    return result;
  }
  Digits Without(const Digits& other) const { return Filtered(~other._bits); }
  Digits SharedWith(const Digits& other) const { return Filtered(other._bits); }

  int size() const { return _size; }
  bool empty() const { return _size == 0; }
  int operator[](int position) const { return _order[position]; }
  const std::uint8_t* begin() const { return _order.data(); }
  const std::uint8_t* end() const { return _order.data() + _size; }
  bool operator==(const Digits& other) const { return _bits == other._bits; }

 private:
  Digits Filtered(int bits) const {
    Digits result;
    // Walking this set keeps its order: {5, 2, 8} shared with {8, 5} gives {5, 8}.
    for (int digit : *this) {
      if (bits >> digit & 1) result.Add(digit);
    }
    return result;
  }

  std::array<std::uint8_t, 9> _order{};
  std::uint8_t _size = 0;
  std::uint16_t _bits = 0;
};

}  // namespace cabinet::sudoku
