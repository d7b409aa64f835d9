#pragma once

#include <cstdint>
#include <string>

namespace cabinet::NumberTool {

inline constexpr int THOUSAND = 1000;
inline constexpr int MILLION = 1000000;

/// "9,999", then "10.0K" up to "9,999.9K", then "10.0M"; always rounded down.
std::string FormatShortNumber(std::int64_t num);

}  // namespace cabinet::NumberTool
