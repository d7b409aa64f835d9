/*
 * Drives TimeManager by hand with chosen frame lengths and compares the playing times at which
 * callbacks ran. A timer goes in through Add or CallLater, Update moves time on and runs what is
 * due, and Remove takes timers out by id, by callback or by target. The frame lengths are exact
 * binary fractions, so times can be compared for equality.
 */
#include "core/time_manager.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "support/log_capture.h"

namespace cabinet {
namespace {

using testing::ElementsAre;

struct Stopwatch : Tracked {
  void Note() { times.push_back(TimeManager::GetPlayingTime()); }
  Action NoteAction() { return {this, &Stopwatch::Note}; }
  std::vector<float> times;
};

TEST(TimeManager, CarriesOvershootButNoBacklog) {
  struct Case {
    float interval;
    int repeatCount;
    std::vector<float> frames, runs;
  };
  // In the first case runs come at 1.125, at 2.25 and, as the overshoot has grown to 0.25, after
  // only two more frames at 3. In the second a frame of 1 s spans four intervals but gives one
  // run, with one more in the next frame and the rest dropped. In the third the frame of length 0
  // runs nothing.
  for (const auto& [interval, repeatCount, frames, runs] : {
           Case{1, 3, std::vector(12, 0.375f), {1.125f, 2.25f, 3}},
           Case{0.25f, 0, {1, 0.0625f, 0.0625f, 0.0625f}, {1, 1.0625f}},
           Case{0, 1, {0, 0.5f, 0.5f}, {0.5f}},
       }) {
    Stopwatch watch;
    // Playing time goes on from case to case, so each one measures from its own start.
    const float start = TimeManager::GetPlayingTime();
    TimeManager::Add(interval, watch.NoteAction(), repeatCount);
    for (float frame : frames) TimeManager::Update(frame);
    for (float& time : watch.times) time -= start;
    EXPECT_EQ(watch.times, runs);
  }
}

TEST(TimeManager, RemovesByIdCallbackAndTarget) {
  Stopwatch watch;
  const Action note = watch.NoteAction();
  TimeManager::Add(1, note, false);
  TimeManager::Add(2, note, false, &watch);
  const TimerId third = TimeManager::Add(3, note, false);
  TimeManager::Add(4, note, false);
  // Of the four timers with this callback only the newest goes, the one of 4 s. The one of 1 s
  // must stay, as it gives the single run expected below.
  EXPECT_EQ(TimeManager::Remove(note, false), 4);
  TimeManager::Remove(third);
  // Goes by the target handed to Add, not by the object inside the callback, which is the watch
  // for all four. Only the timer of 2 s has that target, and the null below matches none.
  TimeManager::Remove(&watch);
  TimeManager::Remove(nullptr);
  for (int i = 0; i < 5; ++i) TimeManager::Update(1);
  EXPECT_THAT(watch.times, ElementsAre(1));
}

TEST(TimeManager, WhatFellDueRunsWhateverEarlierCallbacksDo) {
  test::LogCapture log;
  Stopwatch watch;
  const Action fail = [] { throw std::runtime_error("broken"); };
  // These two would fall due six times in four frames, yet "broken" may be logged only once, and
  // the timers after them must still run.
  TimeManager::Add(1, fail, true);
  TimeManager::Add(2, fail, true);
  // This removes the timer added below in the very frame in which that is due. It still runs at 1
  // but not again, and the CallLater made in here waits for the next frame, which gives the 2.
  TimeManager::CallLater({&watch, [&] {
                            TimeManager::Remove(&watch);
                            TimeManager::CallLater(watch.NoteAction());
                          }});
  TimeManager::Add(1, watch.NoteAction(), true, &watch);
  for (int i = 0; i < 4; ++i) TimeManager::Update(1);
  EXPECT_THAT(watch.times, ElementsAre(1, 2));
  EXPECT_THAT(log.problems, ElementsAre("broken"));
}

}  // namespace
}  // namespace cabinet
