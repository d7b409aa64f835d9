#pragma once

#include "games/shapes/folding/rules/folding_blocks_level.h"

namespace cabinet::folding {

/// Where a board lies in the world: as large as fits `GAME_RANGE`, and in the middle of it.
struct BoardLayout {
  explicit BoardLayout(const FoldingBlocksLevelData& level);

  /// Of a cell's centre, or of any point counted in cells.
  Vec2 ToWorld(Vec2 cell) const { return startPos + gridSize * cell; }
  /// It may be off the board.
  IVec2 CellAt(Vec2 point) const { return glm::roundEven((point - startPos) / gridSize); }

  float gridSize;
  /// The centre of cell (0, 0).
  Vec2 startPos;
};

}  // namespace cabinet::folding
