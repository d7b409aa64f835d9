/*
 * Checks the formatting of countdowns, the local calendar day and a stopwatch that can pause. The
 * counter test moves the host clock by hand, so no real time passes.
 */
#include "core/time_tool.h"

#include <gtest/gtest.h>

#include "core/util/active_time_counter.h"
#include "platform/host/clock.h"

namespace cabinet {
namespace {

using namespace TimeTool;

TEST(TimeTool, ACountdownsFirstUnitHasNoLimit) {
  EXPECT_EQ(FormatSecondToHMS(3725, "{0}:{1}:{2}"), "01:02:05");
  EXPECT_EQ(FormatSecondToMMSS(6005, "{0}:{1}"), "100:05");
  // 93784 s are 26 h, 3 min and 4 s. Without a field for days the hours run past 24, and the
  // seconds left over are dropped.
  EXPECT_EQ(FormatSecondToHM(93784, "{0}:{1}"), "26:03");
  EXPECT_EQ(FormatSecondToDHM(93784, "{0}d {1}h {2}m"), "01d 02h 03m");
}

TEST(TimeTool, DaysAreThoseOfTheLocalCalendar) {
  const host::DateTime eve{2024, 12, 31, 23, 59, 58};
  const std::uint32_t utc = GetUtcSecond(eve);
  EXPECT_EQ(UtcsecondToMDYHMS(utc, "MM/dd/yyyy HH:mm:ss"), "12/31/2024 23:59:58");
  // One second on it is 23:59:59 of the same day, and two seconds on it is midnight.
  EXPECT_TRUE(IsSameDay(eve, GetDatetimeFromUtcsecond(utc + 1)));
  EXPECT_FALSE(IsSameDay(eve, GetDatetimeFromUtcsecond(utc + 2)));
  // The same day and month of another year don't count as the same day.
  EXPECT_FALSE(IsSameDay(eve, {2023, 12, 31}));
}

TEST(ActiveTimeCounter, LeavesOutPauses) {
  ActiveTimeCounter counters;
  auto& clock = host::Clock::inst();
  const auto id = counters.CreateTimeCounter();
  clock.Advance(10);
  counters.TimeStart(id);
  clock.Advance(2);
  counters.TimePause(id);
  clock.Advance(3);
  // A second pause, like the second continue below, must change nothing. The 10 s before the start
  // and the 3 s of the pause are left out, which gives 2 and then 2 + 5 = 7.
  counters.TimePause(id);
  EXPECT_EQ(counters.GetTime(id), 2);
  counters.TimeContinue(id);
  clock.Advance(5);
  counters.TimeContinue(id);
  EXPECT_EQ(counters.GetTime(id), 7);
  counters.RemoveTimeCounter(id);
  EXPECT_EQ(counters.GetTime(id), 0);
}

}  // namespace
}  // namespace cabinet
