/*
 * Builds a game's level list by making a pool of candidates, ranking it by difficulty and keeping
 * the best of each small band. A chosen level is held back from later pools at once, but joins the
 * list in a separate step, where a repeat is an error. A mode must have begun before anything is
 * made or added, since the next free place feeds both the canonical form and the seed.
 */
#include "levels/campaign.h"

#include <algorithm>
#include <span>

namespace cabinet::levels {
namespace {

constexpr int CANDIDATES_PER_LEVEL = 10;
/// A maker that gives nothing new so many times in a row has run dry.
constexpr int PATIENCE = 20000;

void SortByDifficulty(std::vector<Candidate>& candidates) {
  std::ranges::stable_sort(candidates, {}, &Candidate::difficulty);
}

/// The stretch of the ranked pool that the run climbs through, widened to hold enough levels.
std::span<const Candidate> Stretch(const std::vector<Candidate>& ranked, const Run& run) {
  // The pool must hold at least run.count levels, or the clamp bounds cross. With 100 ranked, a
  // count of 10 and from at 0.95, first drops from 95 to 90 so that ten levels remain.
  const int size = static_cast<int>(ranked.size());
  const int first = std::clamp(static_cast<int>(run.from * size), 0, size - run.count);
  const int last = std::clamp(static_cast<int>(run.to * size), first + run.count, size);
  return std::span(ranked).subspan(first, last - first);
}

}  // namespace

GameSltInfo Campaign::Next() const {
  Require(!_modes.empty(), "no mode has begun");
  return {_game, ModeOfLevel(static_cast<int>(_modes.size())),
          static_cast<int>(_modes.back().size()) + 1};
}

void Campaign::BeginMode() { _modes.emplace_back(); }

void Campaign::Add(Candidate level) {
  const std::string canonical = CanonicalOf(level);
  // Checked against _added, because a level from Choose is already in _taken and must still be
  // accepted here.
  Require(_added.insert(canonical).second, "{} repeats an earlier level", Next().Key());
  _taken.insert(canonical);
  _runsSinceAdd = 0;
  _lastDifficulty = level.difficulty;
  _modes.back().push_back(std::move(level));
}

void Campaign::AddRun(const Run& run, const Maker& make) { AddRising(Choose(run, make)); }

void Campaign::AddRising(std::vector<Candidate> levels) {
  SortByDifficulty(levels);
  for (Candidate& level : levels) Add(std::move(level));
}

std::vector<Candidate> Campaign::Choose(const Run& run, const Maker& make) {
  std::vector<Candidate> pool = MakePool(run, make);
  Require(std::ssize(pool) >= run.count, "the run from {} found only {} of {} levels", Next().Key(),
          pool.size(), run.count);
  SortByDifficulty(pool);

  const auto stretch = Stretch(pool, run);
  std::vector<Candidate> chosen;
  for (int band = 0; band < run.count; ++band) {
    // A stretch of 25 for 10 levels has its edges at 0, 2, 5, 7 and so on. It is never shorter
    // than the count, so no band is empty and max_element has something to point at.
    const auto edge = [&](int i) { return stretch.begin() + std::ssize(stretch) * i / run.count; };
    chosen.push_back(*std::ranges::max_element(edge(band), edge(band + 1), {}, &Candidate::merit));
    _taken.insert(CanonicalOf(chosen.back()));
  }
  return chosen;
}

std::string Campaign::CanonicalOf(const Candidate& candidate) const {
  return _kit.Canonical({Next(), candidate.text});
}

std::vector<Candidate> Campaign::MakePool(const Run& run, const Maker& make) {
  const GameSltInfo start = Next();
  std::uint64_t seed = 0;
  // Counting the runs gives two calls of Choose at the same place different seeds.
  for (int part : {static_cast<int>(_game), start.Level(), start.num, _runsSinceAdd++}) {
    seed = Random(seed + part).Next();
  }
  Random random(seed);

  const int wanted = run.candidates > 0 ? run.candidates : run.count * CANDIDATES_PER_LEVEL;
  std::vector<Candidate> pool;
  // A copy, so that candidates which are passed over stay open to later runs.
  std::set<std::string> seen = _taken;
  for (int misses = 0; std::ssize(pool) < wanted && misses < PATIENCE; ++misses) {
    auto made = make(random);
    if (!made || made->difficulty < run.min || made->difficulty > run.max) continue;
    if (!seen.insert(CanonicalOf(*made)).second) continue;
    pool.push_back(std::move(*made));
    misses = 0;
  }
  return pool;
}

}  // namespace cabinet::levels
