/*
 * Shortens large numbers for display, using whole-number arithmetic so that nothing rounds up.
 */
#include "core/util/number_tool.h"

#include <fmt/core.h>

namespace cabinet::NumberTool {
namespace {

std::string Grouped(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right: 1234567 becomes 1234,567, then 1,234,567.
  for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string InUnits(std::int64_t number, int unit, char suffix) {
  // 12345 in thousands gives 12, and 345 / 100 gives 3: "12.3K".
  return fmt::format("{}.{}{}", Grouped(number / unit), number % unit / (unit / 10), suffix);
}

}  // namespace

std::string FormatShortNumber(std::int64_t num) {
  // Negative numbers of any size also end here, in full.
  if (num < 10 * THOUSAND) return Grouped(num);
  return num < 10 * MILLION ? InUnits(num, THOUSAND, 'K') : InUnits(num, MILLION, 'M');
}

}  // namespace cabinet::NumberTool
