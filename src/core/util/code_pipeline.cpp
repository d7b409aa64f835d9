/*
 * Runs queued callbacks from one endless routine that yields to the next frame once the queue is
 * empty or the time is used up; work pushed before the routine starts simply waits.
 */
#include "core/util/code_pipeline.h"

#include <deque>

#include "core/core.h"
#include "platform/host/clock.h"

namespace cabinet::CodePipeline {
namespace {

struct Pipeline {
  std::deque<Action> callees;
  bool hasInit = false;
};

engine::Routine ProcessTicker() {
  auto& callees = Instance<Pipeline>().callees;
  const auto& clock = host::Clock::inst();
  while (true) {
    const double start = clock.RealTime();
    // The budget is checked between callees, so a long one can overrun it.
    while (!callees.empty() && clock.RealTime() - start < PROCESS_DUR_SEC) {
      const Action callee = std::move(callees.front());
      // Removed before the call, so that a callee can push more work.
      callees.pop_front();
      callee();
    }
    co_await engine::NextFrame();
  }
}

}  // namespace

void Init() {
  if (!std::exchange(Instance<Pipeline>().hasInit, true))
    Core::inst().StartRoutine(ProcessTicker());
}

void Push4Invoke(Action callee) { Instance<Pipeline>().callees.push_back(std::move(callee)); }

}  // namespace cabinet::CodePipeline
