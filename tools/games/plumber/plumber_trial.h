#pragma once

#include <vector>

#include "games/pipes/plumber/rules/plumber_model.h"

namespace cabinet::plumber {

/// How a level's answer is reached by tapping.
class Solution {
 public:
  Solution(const PlumberLevelData& board, const PlumberAnswerData& answer);

  /// The cells to tap, in sweeps over the board. No sweep taps a cell twice.
  const std::vector<std::vector<int>>& Sweeps() const { return _sweeps; }
  int Taps() const;

 private:
  std::vector<std::vector<int>> _sweeps;
};

/// Plays a board with the game's own rules and no window, replacing `PlumberModel::inst()`'s. It
/// holds each flood's verdict against what a player would see.
class PlumberTrial : public Tracked {
 public:
  explicit PlumberTrial(const PlumberLevelData& board);

  void Flood();
  /// Whether the last flood declared a win, and the routes that it reported.
  bool IsWon() const { return _isWon; }
  const std::vector<PlumberAnswerPath>& Routes() const { return _routes; }
  /// Whether every flood so far was a win exactly when every pipe was wet and every end had its
  /// colour. The win test counts reports, so on some boards the two can differ.
  bool IsFair() const { return _isFair; }

 private:
  void OnFloodOver();

  bool _isWinPending = false, _isWon = false, _isFair = true;
  std::vector<PlumberAnswerPath> _pendingRoutes, _routes;
};

/// Shows that the board is stored flooded and not won, that taps and hints each win it, and that
/// the verdict is fair on those ways and one cell away from the answer. Throws a `DataError`
/// otherwise.
void ProveLevel(const PlumberLevelData& board, const PlumberAnswerData& answer);

}  // namespace cabinet::plumber
