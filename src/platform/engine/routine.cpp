/*
 * Drives coroutines frame by frame through one shared list of handles. A started routine runs at
 * once to its first wait; after that UpdateRoutines steps it, and a step resumes the coroutine
 * only when the condition left in its promise holds. Ending, stopping and losing the owner all
 * lead to disposal, and the next snapshot drops the disposed entries.
 */
#include "platform/engine/routine.h"

#include <exception>
#include <vector>

#include "platform/base/log.h"
#include "platform/host/clock.h"

namespace cabinet::engine {
namespace {

using host::Clock;

struct Running {
  std::vector<RoutineHandle> routines;
};

// Callers loop over a copy, since a resumed routine may start another and so grow the shared list.
std::vector<RoutineHandle> Snapshot() {
  auto& routines = Instance<Running>().routines;
  std::erase_if(routines, [](const Object* routine) { return !routine || routine->IsDisposed(); });
  return routines;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Write({LogType::EXCEPTION, fmt::format("@Routine ended by an error: {}", error.what())});
  }
}

bool Routine::Step() {
  promise_type& promise = _coroutine.promise();
  if (_coroutine.done() || promise.self.IsGone()) return true;
  // Before the first wait there is no condition, so the first step resumes straight away.
  if (promise.isDue && !promise.isDue()) return false;
  _coroutine.resume();
  return _coroutine.done();
}

WaitUntil NextFrame() { return WaitSeconds(0); }

WaitUntil WaitSeconds(float seconds) {
  const Clock& clock = Clock::inst();
  // Sums of frame times fall a hair short of round durations, which would cost a whole frame.
  const double end = clock.Time() + seconds - 1e-5;
  // Even WaitSeconds(0), whose end is already past, holds until the frame count grows.
  return WaitUntil([&clock, end, frame = clock.FrameCount()] {
    return clock.FrameCount() > frame && clock.Time() >= end;
  });
}

void RunningRoutine::Step() {
  if (IsDisposed() || _owner.IsGone() || _routine.Step()) Dispose();
}

RoutineHandle StartRoutine(WeakOwner owner, Routine routine) {
  auto* running = New<RunningRoutine>(std::move(owner), std::move(routine));
  Instance<Running>().routines.emplace_back(running);
  running->Step();
  return running;
}

void StopRoutine(RunningRoutine* routine) {
  if (routine) routine->Dispose();
}

void StopRoutinesOf(const Tracked* owner) {
  for (RunningRoutine* routine : Snapshot()) {
    if (routine->IsOwnedBy(owner)) routine->Dispose();
  }
}

void UpdateRoutines() {
  for (RunningRoutine* routine : Snapshot()) routine->Step();
}

}  // namespace cabinet::engine
