#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "games/shapes/escape/rules/escape_search.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::escape {
namespace {

/// The search from the start of every level of the hardest mode, without waiting for frames. Each
/// keeps its best time, which leaves out what other processes cost it.
void OneHint(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<EscapeMap> maps;
  for (int stage = 1; stage <= 40; ++stage) {
    const auto text = GameLevelDataTool::ReadLevelText({GameName::ESCAPE, GameMode::ELITE2, stage});
    maps.push_back(ParseEscapeMap(text.value()).value());
  }
  std::vector<Clock::duration> times(maps.size(), Clock::duration::max());
  while (state.KeepRunningBatch(std::ssize(maps))) {
    for (std::size_t next = 0; next < maps.size(); ++next) {
      const auto start = Clock::now();
      EscapeSearch search(EscapeTool::GetStartMapInfo(maps[next]), maps[next]);
      search.Finish();
      benchmark::DoNotOptimize(search.GetSolveStep());
      times[next] = std::min(times[next], Clock::now() - start);
    }
  }
  std::ranges::sort(times);
  using Milliseconds = std::chrono::duration<double, std::milli>;
  state.counters["median_ms"] = Milliseconds(times[times.size() / 2]).count();
  state.counters["worst_ms"] = Milliseconds(times.back()).count();
}
BENCHMARK(OneHint)->Name("Hint/ESCAPE")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cabinet::escape
