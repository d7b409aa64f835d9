/*
 * Checks how lines logged on worker threads reach the listeners of the one thread that hears them.
 * `Hear` starts the collecting, `Deliver` hands over what has gathered, and `StopHearing` ends it.
 * The hearing thread's own lines skip the queue. The last test follows the same path through the
 * running app, where a frame does the delivery for the console.
 */
#include "platform/base/log_queue.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <numeric>
#include <thread>

#include "support/app_test.h"
#include "ui/debug/debugger.h"

namespace cabinet {
namespace {

using testing::ElementsAre;

/// Writes the lines on a thread of its own, and waits for it.
void WriteElsewhere(const std::vector<std::string>& lines) {
  // The join ensures that the lines have been logged before the caller goes on.
  std::jthread([&] {
    for (const std::string& line : lines) Log::Info("{}", line);
  }).join();
}

TEST(LogQueue, TheHearingThreadGetsOtherThreadsLinesOnlyWhenItDelivers) {
  test::LogCapture heard;
  WriteElsewhere({"before"});
  LogQueue::Hear();
  WriteElsewhere({"one", "two"});
  Log::Info("here");
  // "before" was logged when nobody was hearing and is lost. "one" and "two" are waiting, so
  // "here" overtakes them.
  EXPECT_THAT(heard.lines, ElementsAre("here"));
  LogQueue::Deliver();
  // The second call finds the queue empty and must not repeat the lines.
  LogQueue::Deliver();
  EXPECT_THAT(heard.lines, ElementsAre("here", "one", "two"));

  // Another thread cannot take them, and what is left when the hearing stops is dropped.
  WriteElsewhere({"dropped"});
  std::jthread([] {
    LogQueue::Deliver();
    LogQueue::StopHearing();
  }).join();
  LogQueue::StopHearing();
  WriteElsewhere({"unheard"});
  LogQueue::Deliver();
  EXPECT_THAT(heard.lines, ElementsAre("here", "one", "two"));
}

TEST(LogQueue, LinesOfManyWritersArriveOnceAndInTheirOwnOrder) {
  constexpr int WRITERS = 4, LINES = 500;
  std::vector<std::vector<int>> arrived(WRITERS);
  // Its only purpose is to be the tracked owner that a listener needs.
  struct Reader : Tracked {
  } reader;
  Log::AddListener({&reader, [&](const LogEntry& entry) {
                      int writer = 0, line = 0;
                      std::sscanf(entry.message.c_str(), "%d %d", &writer, &line);
                      arrived.at(writer).push_back(line);
                    }});
  LogQueue::Hear();
  {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < WRITERS; ++writer) {
      writers.emplace_back([writer] {
        for (int line = 0; line < LINES; ++line) Log::Info("{} {}", writer, line);
      });
    }
    // Delivering while they write.
    for (int i = 0; i < 100; ++i) LogQueue::Deliver();
  }
  // The writers were joined at the end of the block above, so this last call picks up whatever the
  // earlier ones missed.
  LogQueue::Deliver();
  LogQueue::StopHearing();
  std::vector<int> all(LINES);
  std::iota(all.begin(), all.end(), 0);
  // Equality with 0 to 499 rules out a lost, doubled or swapped line for each writer. The order
  // between writers is left open.
  for (const auto& lines : arrived) EXPECT_EQ(lines, all);
}

class ConsoleTest : public test::AppTest {};

TEST_F(ConsoleTest, ShowsWhatWorkerThreadsLogInTheNextFrame) {
  DriverOptions options;
  options.console = true;
  Launch(options);
  const DebugLog& shown = Debugger::inst().log();
  const std::size_t before = shown.Entries().size();
  const int warnings = shown.Count(DebugLog::Type::Warning);
  std::jthread([] {
    Log::Warning("@Worker slow");
    Log::Info("@Worker done");
  }).join();
  // The worker has finished, yet the console must not change until `Step` runs a frame.
  EXPECT_EQ(shown.Entries().size(), before);
  driver->Step();
  ASSERT_EQ(shown.Entries().size(), before + 2);
  EXPECT_EQ(shown.Entries()[before].message, "@Worker slow");
  EXPECT_EQ(shown.Entries()[before + 1].type, DebugLog::Type::Info);
  EXPECT_EQ(shown.Count(DebugLog::Type::Warning), warnings + 1);
  EXPECT_EQ(shown.AlertColor(), DebugLog::ColorOf(DebugLog::Type::Warning));
  // Takes the expected warning out of the list, because `TearDown` fails the test if any problem
  // is left there.
  EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre("@Worker slow"));

  // Once the console is gone, the main thread no longer hears the others.
  driver.reset();
  // The explicit `Deliver` that follows shows that the line was never queued, and is not just
  // waiting for a frame.
  WriteElsewhere({"after"});
  LogQueue::Deliver();
  EXPECT_FALSE(log.Mentions("after"));
}

}  // namespace
}  // namespace cabinet
