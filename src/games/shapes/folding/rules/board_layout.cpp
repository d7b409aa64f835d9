#include "games/shapes/folding/rules/board_layout.h"

#include "games/shapes/folding/rules/folding_blocks_define.h"

namespace cabinet::folding {

BoardLayout::BoardLayout(const FoldingBlocksLevelData& level) {
  using namespace FoldingBlocksDefine;
  const Vec2 cells(level.width, level.height);
  const Vec2 fit = GAME_RANGE.size / cells;
  // Whole design pixels, so that all cells are drawn alike.
  gridSize = std::min(MAX_GRID_SIZE, std::nearbyint(std::min(fit.x, fit.y) * 100) * 0.01f);
  startPos = GAME_RANGE.Center() - gridSize * (cells - 1.f) / 2.f;
}

}  // namespace cabinet::folding
