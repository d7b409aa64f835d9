/*
 * Searches for a way out breadth first, sharing each generation of positions among worker threads.
 * The table of positions grows only when a generation's last batch is done, and _links records, at
 * the same index, how each position was reached. Poll advances the search without a long wait,
 * while Finish works through it on the calling thread too. Solutions are read by following the
 * links back to the start.
 */
#include "games/shapes/escape/rules/escape_search.h"

#include <algorithm>
#include <utility>

namespace cabinet::escape {
namespace {

/// How long a poll waits, so that a generation that is all but complete costs no further frame.
constexpr std::chrono::milliseconds GRACE{2};
/// Fewer positions than this are expanded sooner than another thread wakes up.
constexpr int SMALLEST_BATCH = 256;

}  // namespace

EscapeSearch::EscapeSearch(const MapInfo& mapInfo, const EscapeMap& map) : _rules(map) {
  const Position start = _rules.PositionOf(mapInfo);
  _wasClear = _rules.CanEscape(start, _rules.Covered(start));
  dicMapKey.Add(start);
  // The start has index 0, and this empty link keeps the two lists in step. Paths end when they
  // reach index 0.
  _links.emplace_back();
  const Lock lock(_mutex);
  TryMove();
}

EscapeSearch::~EscapeSearch() {
  // The lock is released at the end of this body, before the members are destroyed, so woken
  // workers can take it and see the flag.
  const Lock lock(_mutex);
  _isCancelled = true;
  _opened.notify_all();
}

bool EscapeSearch::Poll() {
  Lock lock(_mutex);
  if (!_completed.wait_for(lock, GRACE, [this] { return IsGenerationComplete(); })) return false;
  // True means that the search is over. Otherwise a new generation has just been opened, and the
  // workers have to be woken for it.
  if (!TryMove()) return true;
  _opened.notify_all();
  return false;
}

void EscapeSearch::Finish() {
  Lock lock(_mutex);
  do {
    // This thread takes a batch itself.
    if (_threadCnt > 1) _opened.notify_all();
    while (HasFreeBatch()) RunBatch(lock);
    _completed.wait(lock, [this] { return IsGenerationComplete(); });
  } while (TryMove());
}

bool EscapeSearch::TryMove() {
  const int end = dicMapKey.Size();
  if (canEscape() || _expandedCnt == end || ++_tryCnt >= MAX_TRY_CNT) return false;

  // Rounding up keeps the number of batches within MAX_CORE. With 200 positions waiting, the
  // minimum of 256 applies and one batch takes them all.
  const int batchSize = std::max((end - _expandedCnt + MAX_CORE - 1) / MAX_CORE, SMALLEST_BATCH);
  _threadCnt = _takenCnt = _completeCnt = 0;
  for (int begin = std::exchange(_expandedCnt, end); begin < end; begin += batchSize) {
    CreateThread({begin, std::min(begin + batchSize, end)});
  }
  return true;
}

void EscapeSearch::CreateThread(EscapeThreadParam batch) {
  _batches[_threadCnt++] = batch;
  // Workers are added only when a generation has more batches than any before it, and they are
  // reused afterwards.
  if (std::ssize(_workers) < _threadCnt) _workers.emplace_back([this] { RunThread(); });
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
  const int index = _takenCnt++;
  const EscapeThreadParam batch = _batches[index];
  // Expanding runs unlocked, so batches can overlap in time. Each one writes only to the report
  // with its own index, and the shared table does not change until all have finished.
  lock.unlock();
  Expand(batch, _reports[index]);
  lock.lock();
  OnTheadComplete();
}

void EscapeSearch::Expand(EscapeThreadParam batch, EscapeThreadCallBack& report) const {
  for (int from = batch.begin; from < batch.end && !_isCancelled; ++from) {
    _rules.ForEachSlide(dicMapKey[from], [&](Slide slide, const Position& next, bool canEscape) {
      if (canEscape) {
        report.lstSolveKey.push_back({from, slide});
      } else if (dicMapKey.Find(next) == PositionTable::ABSENT) {
        report.dicNewResolveMap.push_back({next, {from, slide}});
      }
    });
  }
}

void EscapeSearch::OnTheadComplete() {
  if (++_completeCnt < _threadCnt || _isCancelled) return;
  for (auto& [reached, solutions] : _reports) {
    for (const auto& [position, link] : reached) {
      // Two batches may report the same position. Only the first gets a link, which keeps the
      // links' indices equal to the table's. Merging in batch order makes the numbering
      // independent of which thread finished first.
      if (dicMapKey.Add(position).second) _links.push_back(link);
    }
    _solutions.insert(_solutions.end(), solutions.begin(), solutions.end());
    reached.clear();
    solutions.clear();
  }
  _completed.notify_one();
}

std::vector<SolveStep> EscapeSearch::GetSolveStep() const {
  std::vector<SolveStep> best;
  for (Link solution : _solutions) {
    std::vector<SolveStep> steps = GetShortStep(solution);
    // Paths with equally many slides can merge into different numbers of steps, so they are
    // compared after merging. The first of equals is kept, and with no solution the list is empty.
    if (best.empty() || steps.size() < best.size()) best = std::move(steps);
  }
  return best;
}

std::vector<SolveStep> EscapeSearch::GetShortStep(Link last) const {
  std::vector<SolveStep> steps{_rules.StepOf(last.slide)};
  for (Link link = last; link.from != 0; link = _links[link.from]) {
    const Slide earlier = _links[link.from].slide;
    // Walking backwards, a slide equal to the one after it lengthens that step instead of adding
    // another. Slides A, A, B give B, then A, then a longer A, and after reversing, a double A
    // followed by B.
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
