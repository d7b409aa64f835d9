#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "levels/kit.h"
#include "platform/base/random.h"

namespace cabinet::levels {

/// A level that a maker offers.
struct Candidate {
  std::string text;
  /// Measured, on a scale that is the game's own.
  double difficulty = 0;
  /// Decides among candidates of about the same difficulty; higher is better.
  double merit = 0;
};

/// A stretch of levels from one maker.
struct Run {
  int count = 0;
  /// How many different candidates to choose from; by default ten for each level.
  int candidates = 0;
  /// The share of the candidates, ranked from easy (0) to hard (1), that the run climbs through.
  double from = 0, to = 1;
  /// Candidates outside these difficulties are not counted.
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

/// Gives one candidate, or nothing when the attempt came to nothing.
using Maker = std::function<std::optional<Candidate>(Random&)>;

/// Collects a game's levels in playing order, and keeps out duplicates:
///
///     campaign.BeginMode();
///     campaign.Add({TUTORIAL});
///     campaign.AddRun({.count = 39, .to = 0.8}, [](Random& random) { return Make(5, random); });
///
/// Each run has its own seed, which follows from where it begins, so tuning one run leaves the
/// others as they are. Failures throw a `DataError`.
class Campaign {
 public:
  Campaign(const Kit& kit, GameName game) : _kit(kit), _game(game) {}

  GameName Game() const { return _game; }
  /// Where the next level will stand, for formats that hold their own mode and stage.
  GameSltInfo Next() const;
  /// The difficulty of the last level added.
  double LastDifficulty() const { return _lastDifficulty; }

  void BeginMode();
  /// Adds one level, such as a tutorial written by hand.
  void Add(Candidate level);
  /// Makes many candidates and adds the best, by rising difficulty.
  void AddRun(const Run& run, const Maker& make);
  /// The same without adding them, for a game that mixes several makers or numbers its texts.
  std::vector<Candidate> Choose(const Run& run, const Maker& make);
  /// Adds levels by rising difficulty.
  void AddRising(std::vector<Candidate> levels);

  const std::vector<std::vector<Candidate>>& Modes() const { return _modes; }

 private:
  std::string CanonicalOf(const Candidate& candidate) const;
  std::vector<Candidate> MakePool(const Run& run, const Maker& make);

  const Kit& _kit;
  GameName _game;
  std::vector<std::vector<Candidate>> _modes;
  /// Canonical forms of the levels added, and of those added or chosen.
  std::set<std::string> _added, _taken;
  int _runsSinceAdd = 0;
  double _lastDifficulty = 0;
};

}  // namespace cabinet::levels
