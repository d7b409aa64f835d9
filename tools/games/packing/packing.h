#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/vector.h"

/// What the makers of tangram and block levels share. In both, pieces that cannot be turned fill a
/// board exactly.
namespace cabinet::packing {

/// Points of a square lattice: cells, or parts of cells.
using Spots = std::vector<IVec2>;

/// The least column and line, and the size of the grid from there that holds them all.
IVec2 Corner(const Spots& spots);
IVec2 Extent(const Spots& spots);
/// Moved by `shift`, and in reading order.
Spots Moved(Spots spots, IVec2 shift);
inline Spots Normalized(const Spots& spots) { return Moved(spots, -Corner(spots)); }
/// How many of the pieces are like an earlier one.
int CountRepeats(const std::vector<Spots>& pieces);

/// What a careful player's search finds: one who always fills the spot that the fewest pieces fit.
struct Rating {
  /// The ways to fill the board, with like pieces not told apart.
  int ways = 0;
  /// The pieces that the search put down.
  int tries = 0;
  /// Whether it ran to its end. Otherwise the counts are of the part that it saw.
  bool isComplete = true;

  /// The tries for each way, as a logarithm: the fewer the ways, the harder.
  double Difficulty() const;
  Json ToJson() const;
};

/// The pieces may lie anywhere in the plane, and move by multiples of `step`.
Rating Rate(const Spots& board, const std::vector<Spots>& pieces, int step = 1);

/// A text that two puzzles share exactly when one is the other turned, mirrored or reordered.
std::string CanonicalForm(const Spots& board, const std::vector<Spots>& pieces);

}  // namespace cabinet::packing
