#pragma once

#include "games/shapes/folding/rules/folding_blocks_game_model.h"

namespace cabinet {
class Driver;
}

namespace cabinet::folding {

/// Where a cell of the open level lies on the stage.
Vec2 StagePointOf(IVec2 cell);
/// Swipes from a block of the fold's colour. It does not wait for the fold to land.
void Swipe(Driver& driver, FoldingBlocksOperationModel fold);

}  // namespace cabinet::folding
