#pragma once

#include <bitset>

#include "games/shapes/folding/rules/folding_blocks_game_model.h"

namespace cabinet::folding {

/// A set of cells of a board of up to 128 positions, row by row.
using Mask = std::bitset<128>;

Mask MaskOf(const Cells& cells, int width);

/// A shape that a colour can be folded into, and one way to do it.
struct Option {
  Mask cells;
  std::vector<Direction> folds;
};

/// What each colour of a level can become while all others stay at their start, by the game's
/// rules.
class Reach {
 public:
  explicit Reach(const FoldingBlocksLevelData& level);

  /// The folds that lay out the level's solution; nothing when it is out of reach.
  std::optional<std::vector<FoldingBlocksOperationModel>> Answer() const;
  /// Whether some colour's right folds give a wrong shape in another order.
  bool DoesOrderMatter() const;
  /// Grows with the wrong shapes that there are to try, and with the rounds of reasoning that rule
  /// them out. Nothing when reasoning does not lead to exactly one solution.
  std::optional<double> Difficulty() const;

 private:
  const Option* Right(std::size_t color) const;
  std::optional<int> RoundsOfReasoning() const;

  std::vector<std::vector<Option>> _options;
  std::vector<Mask> _solution;
  Mask _board;
};

}  // namespace cabinet::folding
