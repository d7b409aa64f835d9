#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "games/shapes/escape/rules/slide_rules.h"

namespace cabinet::escape {

/// A breadth-first search for the fewest one-cell slides that clear the marked block's way. Each
/// generation of positions is split among background workers, whose reports are merged in the order
/// of their batches: the result never depends on which of them was quickest.
///
/// It keeps its own copy of the board. Its owner calls it from one thread.
class EscapeSearch {
 public:
  /// It gives up rather than open this generation, so a solution has at most 49 slides.
  static constexpr int MAX_TRY_CNT = 50;
  static constexpr int MAX_CORE = 4;

  /// Opens the first generation, unless the way is clear already.
  EscapeSearch(const MapInfo& mapInfo, const EscapeMap& map);
  /// Cancels the workers and waits for them.
  ~EscapeSearch();

  /// Opens the next generation if the last one is complete. True once the search is over.
  bool Poll();
  /// Runs it to its end, taking batches on the calling thread too.
  void Finish();

  /// These two are known once it is over.
  bool canEscape() const { return _wasClear || !_solutions.empty(); }
  /// Of the solutions found, the first with the fewest drags. Empty when there is none.
  std::vector<SolveStep> GetSolveStep() const;

 private:
  /// How a position was reached from the one with that number.
  struct Link {
    int from = 0;
    Slide slide;
  };
  /// A worker's batch: its share of a generation, by the positions' numbers.
  struct EscapeThreadParam {
    int begin = 0, end = 0;
  };
  /// A worker's report. Kept on cache lines of its own, since all are written at the same time.
  struct alignas(64) EscapeThreadCallBack {
    std::vector<std::pair<Position, Link>> dicNewResolveMap;
    std::vector<Link> lstSolveKey;
  };
  using Lock = std::unique_lock<std::mutex>;

  bool IsGenerationComplete() const { return _completeCnt == _threadCnt; }
  bool HasFreeBatch() const { return _takenCnt < _threadCnt; }
  /// Opens the next generation. False when the search is over instead.
  bool TryMove();
  /// Offers the batch to the workers, and starts one more if they are too few.
  void CreateThread(EscapeThreadParam batch);
  void RunThread();
  void RunBatch(Lock& lock);
  void Expand(EscapeThreadParam batch, EscapeThreadCallBack& report) const;
  /// Counts a report. The last one of a generation merges them all.
  void OnTheadComplete();
  std::vector<SolveStep> GetShortStep(Link last) const;

  const SlideRules _rules;
  bool _wasClear = false;
  std::atomic<bool> _isCancelled = false;

  /// Guards all below. Between taking a batch and reporting it, a worker writes only its report and
  /// reads `dicMapKey`, which nobody changes until the last report.
  std::mutex _mutex;
  std::condition_variable _opened, _completed;
  /// The visited positions.
  PositionTable dicMapKey;
  /// One for each of them. Number 0 is the start.
  std::vector<Link> _links;
  /// The visited positions from this number on are the next generation.
  int _expandedCnt = 0;
  std::vector<Link> _solutions;
  std::array<EscapeThreadParam, MAX_CORE> _batches;
  std::array<EscapeThreadCallBack, MAX_CORE> _reports;
  int _tryCnt = 0, _threadCnt = 0, _takenCnt = 0, _completeCnt = 0;

  /// Last, so that they are joined before anything that they use is destroyed.
  std::vector<std::jthread> _workers;
};

}  // namespace cabinet::escape
