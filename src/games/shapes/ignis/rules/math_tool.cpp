/*
 * Finds a common multiple in 64 bits, where the product of two ints fits, and tests the range
 * before narrowing.
 */
#include "games/shapes/ignis/rules/math_tool.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace cabinet::ignis {

std::optional<int> MathTool::CalculateLCM(int a, int b) {
  const std::int64_t wide = a;
  const std::int64_t multiple = a < 2 || b < 2 ? wide * b : std::lcm(wide, b);
  if (!std::in_range<int>(multiple)) return std::nullopt;
  return static_cast<int>(multiple);
}

}  // namespace cabinet::ignis
