/*
 * Times the search for one hint over positions gathered by following the hints through a hundred
 * levels. All positions are collected before the clock starts, so parsing and solving are not
 * measured. Each batch then visits every position once, and the counters report the median and the
 * worst of the best times.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "games/sudoku/rules/hint.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::sudoku {
namespace {

struct Position {
  Sudoku board;
  Answer answer;
};

/// Every board that a player passes through who follows the hints of the hardest mode.
std::vector<Position> HardestPositions() {
  std::vector<Position> positions;
  for (int stage = 1; stage <= 100; ++stage) {
    const auto text = GameLevelDataTool::ReadLevelText({GameName::SUDOKU, GameMode::ELITE, stage});
    auto [board, answer] = ParseSudokuLevel(text.value()).value();
    board.AutoCandidate();
    while (true) {
      // Stored before the search, so the position at which the hints stop being steps is measured
      // too.
      positions.push_back({board, answer});
      const Hint next = FindHint(board, answer);
      if (!std::holds_alternative<hint::Step>(next)) break;
      board = std::get<hint::Step>(next)->solvedSudoku();
    }
  }
  return positions;
}

/// Each position keeps its best time, which leaves out what other processes cost it.
void OneHint(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::vector<Position> positions = HardestPositions();
  std::vector<Clock::duration> times(positions.size(), Clock::duration::max());
  // A batch counts one iteration per position, so the reported time is that of one hint, not of a
  // whole pass.
  while (state.KeepRunningBatch(std::ssize(positions))) {
    for (std::size_t next = 0; next < positions.size(); ++next) {
      const auto start = Clock::now();
      benchmark::DoNotOptimize(FindHint(positions[next].board, positions[next].answer));
      times[next] = std::min(times[next], Clock::now() - start);
    }
  }
  std::ranges::sort(times);
  using Milliseconds = std::chrono::duration<double, std::milli>;
  // With an even count this is the upper of the two middle times: index 2 of 4.
  state.counters["median_ms"] = Milliseconds(times[times.size() / 2]).count();
  state.counters["worst_ms"] = Milliseconds(times.back()).count();
}
BENCHMARK(OneHint)->Name("Hint/SUDOKU")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cabinet::sudoku
