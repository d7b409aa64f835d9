/*
 * Converts between UTC seconds and local calendar time, and turns counts of seconds into display
 * text. The calendar work is left to the host. The countdown formatters split a count by division
 * and remainder, then hand the units to one shared helper that pads them and fills the
 * placeholders. The elapsed-time function measures from a starting point that its first call sets.
 */
#include "core/time_tool.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/host/clock.h"

namespace cabinet {
namespace TimeTool {
namespace {

std::string TwoDigits(auto number) { return fmt::format("{:02}", number); }

std::string Fill(std::string_view timeText, auto... units) {
  return Format(timeText, TwoDigits(units)...);
}

// Whole hours are dropped first: 3725 % 3600 leaves 125, and 125 / 60 gives minute 2.
std::uint32_t MinuteOfHour(std::uint32_t second) { return second % HOUR_SECOND / MINUTE_SECOND; }

}  // namespace

std::uint32_t GetUtcSecond() {
  return static_cast<std::uint32_t>(host::Calendar::inst().UtcSeconds());
}

std::uint32_t GetUtcSecond(const host::DateTime& dateTime) {
  return static_cast<std::uint32_t>(dateTime.ToUtcSeconds());
}

host::DateTime GetDatetimeFromUtcsecond(double utcSeconds) {
  return host::DateTime::FromUtcSeconds(static_cast<std::int64_t>(utcSeconds));
}

std::string UtcsecondToMDYHMS(double utcSecond, std::string_view format) {
  const host::DateTime time = GetDatetimeFromUtcsecond(utcSecond);
  const std::pair<std::string_view, int> fields[] = {{"yyyy", time.year}, {"MM", time.month},
                                                     {"dd", time.day},    {"HH", time.hour},
                                                     {"mm", time.minute}, {"ss", time.second}};
  std::string text(format);
  // Case matters: "MM" is the month, "mm" the minute. The inserted values are digits, so no later
  // field can match them.
  for (auto [field, value] : fields) text = ReplaceAll(text, field, TwoDigits(value));
  return text;
}

bool IsSameDay(const host::DateTime& dt1, const host::DateTime& dt2) {
  return dt1.Date() == dt2.Date();
}

std::string FormatSecondToDHM(std::uint32_t second, std::string_view timeText) {
  // 93784 seconds give 1, 2 and 3; the 4 seconds left over are dropped.
  return Fill(timeText, second / DAY_SECOND, second % DAY_SECOND / HOUR_SECOND,
              MinuteOfHour(second));
}

std::string FormatSecondToHM(std::uint32_t second, std::string_view timeText) {
  return Fill(timeText, second / HOUR_SECOND, MinuteOfHour(second));
}

std::string FormatSecondToHMS(std::uint32_t second, std::string_view timeText) {
  return Fill(timeText, second / HOUR_SECOND, MinuteOfHour(second), second % MINUTE_SECOND);
}

std::string FormatSecondToMMSS(std::uint32_t second, std::string_view timeText) {
  return Fill(timeText, second / MINUTE_SECOND, second % MINUTE_SECOND);
}

}  // namespace TimeTool

float TimeHelper::realtimeSinceStartup() {
  struct FirstUse {
    double time = host::Clock::inst().RealTime();
  };
  // Read before the clock below, because the first call creates it.
  const double start = Instance<FirstUse>().time;
  return static_cast<float>(host::Clock::inst().RealTime() - start);
}

}  // namespace cabinet
