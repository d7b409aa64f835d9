#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace cabinet {

/// A random source that gives the same numbers for the same seed on every machine, which the
/// standard library's distributions do not promise. `Instance<Random>()` is the app's own, seeded
/// at start-up.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// SplitMix64.
  std::uint64_t Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }

  /// From `min` up to but without `max`; `min` when that range is empty.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

  /// From 0 up to but without 1.
  double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }
  bool Chance(double probability) { return Value() < probability; }

  /// One element of a list that is not empty.
  decltype(auto) Pick(auto&& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

  void Shuffle(auto& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[Range(0, i + 1)]);
    }
  }

 private:
  std::uint64_t _state;
};

}  // namespace cabinet
