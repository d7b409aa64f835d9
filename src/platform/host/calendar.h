#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"

namespace cabinet::host {

/// A date and time as the local wall clock shows it.
struct DateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  /// From and to seconds since 1970-01-01 00:00 UTC.
  static DateTime FromUtcSeconds(std::int64_t seconds);
  std::int64_t ToUtcSeconds() const;
  /// From "YYYY-MM-DD".
  static std::optional<DateTime> ParseDate(std::string_view text);

  bool IsValid() const;
  /// Midnight of the same day.
  DateTime Date() const { return {year, month, day}; }
  /// Days since 1970-01-01: the difference of two is the calendar days between them.
  int DayNumber() const;
  /// From 1 to 366.
  int DayOfYear() const { return DayNumber() - DateTime{year, 1, 1}.DayNumber() + 1; }
  /// The same time of day, that many days later.
  DateTime AddDays(int days) const;

  auto operator<=>(const DateTime&) const = default;
};

/// Today's date and time. Until `source` is set it is simulated: it runs on with the `Clock` from
/// `DEFAULT_START`, or from what `SetNow` was given.
class Calendar : public Singleton<Calendar> {
 public:
  static constexpr DateTime DEFAULT_START{2025, 3, 10, 12, 0, 0};

  DateTime Now() const { return DateTime::FromUtcSeconds(UtcSeconds()); }
  std::int64_t UtcSeconds() const;
  void SetNow(const DateTime& now);

  /// Gives seconds since 1970-01-01 00:00 UTC.
  Delegate<std::int64_t()> source;

 private:
  std::int64_t _start = DEFAULT_START.ToUtcSeconds();
};

}  // namespace cabinet::host
