#pragma once

#include <vector>

#include "games/flow/lane_graph.h"

namespace cabinet::flow {

struct Linkages {
  /// The ways found, up to two.
  int count = 0;
  /// How often the search had no forced step, and had to guess.
  int guesses = 0;
  /// False when the search gave up.
  bool isExhaustive = true;

  bool IsUnique() const { return isExhaustive && count == 1; }
};

/// Counts the ways to join the ends of the given paths without a needless detour, whether or not
/// they cover the board.
///
/// Any way can be cut short to one without detours. So when the only one is an answer that covers
/// the board, the level has one solution, and a player who joins every pair has found it.
Linkages CountLinkages(const LaneGraph& graph, const std::vector<Path>& paths, int maxGuesses);

}  // namespace cabinet::flow
