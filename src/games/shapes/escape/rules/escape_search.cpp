#include "games/shapes/escape/rules/escape_search.h"

#include <algorithm>

namespace cabinet::escape {
namespace {

/// How long a poll waits, so that a generation that is all but complete costs no further frame.
constexpr std::chrono::milliseconds GRACE{2};

}  // namespace

EscapeSearch::EscapeSearch(const MapInfo& mapInfo, const EscapeMap& map) : _rules(map) {
  const Position start = _rules.PositionOf(mapInfo);
  _wasClear = _rules.CanEscape(start, _rules.Covered(start));
  _visited.Add(start);
  _links.emplace_back();
  const Lock lock(_mutex);
  OpenGeneration();
}

EscapeSearch::~EscapeSearch() {
  const Lock lock(_mutex);
  _isCancelled = true;
  _opened.notify_all();
}

bool EscapeSearch::Poll() {
  Lock lock(_mutex);
  return _completed.wait_for(lock, GRACE, [this] { return IsGenerationComplete(); }) &&
         !OpenGeneration();
}

void EscapeSearch::Finish() {
  Lock lock(_mutex);
  do {
    while (HasFreeBatch()) RunBatch(lock);
    _completed.wait(lock, [this] { return IsGenerationComplete(); });
  } while (OpenGeneration());
}

bool EscapeSearch::OpenGeneration() {
  const int end = _visited.Size();
  if (canEscape() || _expandedCnt == end || ++_tryCnt >= MAX_TRY_CNT) return false;

  const int batchSize = (end - _expandedCnt + MAX_CORE - 1) / MAX_CORE;
  _threadCnt = _takenCnt = _completeCnt = 0;
  while (_expandedCnt < end) {
    Batch& batch = _batches[_threadCnt++];
    batch.begin = _expandedCnt;
    batch.end = _expandedCnt = std::min(_expandedCnt + batchSize, end);
  }
  while (std::ssize(_workers) < _threadCnt) _workers.emplace_back([this] { RunThread(); });
  _opened.notify_all();
  return true;
}

void EscapeSearch::RunThread() {
  Lock lock(_mutex);
  while (true) {
    _opened.wait(lock, [this] { return _isCancelled || HasFreeBatch(); });
    if (_isCancelled) return;
    RunBatch(lock);
  }
}

void EscapeSearch::RunBatch(Lock& lock) {
  Batch& batch = _batches[_takenCnt++];
  lock.unlock();
  Expand(batch);
  lock.lock();
  if (++_completeCnt < _threadCnt || _isCancelled) return;
  Merge();
  _completed.notify_one();
}

void EscapeSearch::Expand(Batch& batch) const {
  for (int from = batch.begin; from < batch.end && !_isCancelled; ++from) {
    _rules.ForEachSlide(_visited[from], [&](Slide slide, const Position& next, bool canEscape) {
      if (canEscape) {
        batch.solutions.push_back({from, slide});
      } else if (_visited.Find(next) == PositionTable::ABSENT) {
        batch.reached.push_back({next, {from, slide}});
      }
    });
  }
}

void EscapeSearch::Merge() {
  for (Batch& batch : _batches) {
    for (const auto& [position, link] : batch.reached) {
      if (_visited.Add(position).second) _links.push_back(link);
    }
    _solutions.insert(_solutions.end(), batch.solutions.begin(), batch.solutions.end());
    batch.reached.clear();
    batch.solutions.clear();
  }
}

std::vector<SolveStep> EscapeSearch::GetSolveStep() const {
  std::vector<SolveStep> best;
  for (Link solution : _solutions) {
    std::vector<SolveStep> steps = GetShortStep(solution);
    if (best.empty() || steps.size() < best.size()) best = std::move(steps);
  }
  return best;
}

std::vector<SolveStep> EscapeSearch::GetShortStep(Link last) const {
  std::vector<SolveStep> steps{_rules.StepOf(last.slide)};
  for (Link link = last; link.from != 0; link = _links[link.from]) {
    const Slide earlier = _links[link.from].slide;
    if (earlier == link.slide) {
      ++steps.back().moveStepCnt;
    } else {
      steps.push_back(_rules.StepOf(earlier));
    }
  }
  std::ranges::reverse(steps);
  return steps;
}

}  // namespace cabinet::escape
