/*
 * Turns board cells into stage points and folds into drags, reading the open level from the game
 * model's shared instance.
 */
#include "games/folding/player.h"

#include "driver/driver.h"
#include "games/shapes/folding/rules/board_layout.h"
#include "platform/engine/camera.h"
#include "platform/toolkit/stage.h"

namespace cabinet::folding {
namespace {

constexpr float SWIPE_LENGTH = 40;
/// The stage's y runs down.
constexpr Vec2 FLIP{1, -1};

}  // namespace

Vec2 StagePointOf(IVec2 cell) {
  const Vec2 world = BoardLayout(FoldingBlocksGameModel::inst().levelData()).ToWorld(cell);
  return tk::Stage::inst().Size() / 2.f + world * FLIP * engine::Camera::PIXELS_PER_UNIT;
}

void Swipe(Driver& driver, FoldingBlocksOperationModel fold) {
  const Vec2 from =
      StagePointOf(FoldingBlocksGameModel::inst().CellsOf(fold.operationColor).back());
  // FLIP turns a step of {0, 1} into a drag of {0, -40}. The drag begins at the colour's last
  // cell.
  driver.Drag({from, from + Vec2(StepOf(fold.operationDirection)) * FLIP * SWIPE_LENGTH});
}

}  // namespace cabinet::folding
