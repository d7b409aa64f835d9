#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host/calendar.h"

namespace cabinet {

namespace TimeTool {

inline constexpr std::uint32_t DAY_HOUR = 24, DAY_MINUTE = 1440, DAY_SECOND = 86400;
inline constexpr std::uint32_t HOUR_MINUTE = 60, HOUR_SECOND = 3600, MINUTE_SECOND = 60;

/// Whole seconds from 1970-01-01 00:00 UTC to now, or to a local time.
std::uint32_t GetUtcSecond();
std::uint32_t GetUtcSecond(const host::DateTime& dateTime);
/// The local time of that instant.
host::DateTime GetDatetimeFromUtcsecond(double utcSeconds);
/// The same, written into the "yyyy", "MM", "dd", "HH", "mm" and "ss" of a format.
std::string UtcsecondToMDYHMS(double utcSecond, std::string_view format);

bool IsSameDay(const host::DateTime& dt1, const host::DateTime& dt2);

/// Countdowns. Each unit fills one placeholder of a text such as "{0}:{1}", with two digits or
/// more; the first unit has no upper limit.
std::string FormatSecondToDHM(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToHM(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToHMS(std::uint32_t second, std::string_view timeText);
std::string FormatSecondToMMSS(std::uint32_t second, std::string_view timeText);

}  // namespace TimeTool

namespace TimeHelper {

/// Real seconds since it was first asked for.
float realtimeSinceStartup();

}  // namespace TimeHelper

}  // namespace cabinet
