/*
 * Converts between wall-clock fields and UTC seconds with the C library, which applies the local
 * time zone, and counts days with chrono, which knows no zone. `Calendar` asks its source for the
 * time or, without one, adds the clock's running time to a start.
 */
#include "platform/host/calendar.h"

#include <chrono>
#include <ctime>

#include "platform/base/strings.h"
#include "platform/host/clock.h"

namespace cabinet::host {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CivilDate(const DateTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

std::int64_t SecondsRun() { return static_cast<std::int64_t>(Clock::inst().RealTime()); }

}  // namespace

DateTime DateTime::FromUtcSeconds(std::int64_t seconds) {
  const std::time_t instant = seconds;
  std::tm local{};
  // An instant that can't be converted gives the default, midnight on 1970-01-01.
  if (!localtime_r(&instant, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::int64_t DateTime::ToUtcSeconds() const {
  // A `tm` counts months from 0 and years from 1900. The -1 has `mktime` work out whether summer
  // time is in force.
  std::tm local{.tm_sec = second,
                .tm_min = minute,
                .tm_hour = hour,
                .tm_mday = day,
                .tm_mon = month - 1,
                .tm_year = year - 1900,
                .tm_isdst = -1};
  return std::mktime(&local);
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
  const auto pieces = Split(text, '-');
  if (pieces.size() != 3) return std::nullopt;
  // A piece that is no number becomes 0, which `IsValid` refuses for a year, month or day.
  const auto number = [&](int index) { return ParseNumber<int>(pieces[index]).value_or(0); };
  const DateTime date{number(0), number(1), number(2)};
  return date.IsValid() ? std::optional(date) : std::nullopt;
}

bool DateTime::IsValid() const {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // The ranges are checked first because chrono's month and day hold only small values. `ok()`
  // then refuses days that the month lacks, such as 2025-02-30.
  return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
         CivilDate(*this).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
         within(second, 0, 59);
}

int DateTime::DayNumber() const {
  return static_cast<int>(chrono::sys_days(CivilDate(*this)).time_since_epoch().count());
}

DateTime DateTime::AddDays(int days) const {
  // Going through a day count carries over month and year ends: 2025-01-31 plus 1 is 2025-02-01.
  // Negative counts go back.
  const chrono::year_month_day date = chrono::sys_days(CivilDate(*this)) + chrono::days(days);
  DateTime later = *this;
  later.year = int{date.year()};
  later.month = static_cast<int>(unsigned{date.month()});
  later.day = static_cast<int>(unsigned{date.day()});
  return later;
}

std::int64_t Calendar::UtcSeconds() const { return source ? source() : _start + SecondsRun(); }

void Calendar::SetNow(const DateTime& now) {
  source = nullptr;
  // Takes off the time already run, which `UtcSeconds` adds back: at 40 s, an instant of 1000 is
  // stored as 960.
  _start = now.ToUtcSeconds() - SecondsRun();
}

}  // namespace cabinet::host
