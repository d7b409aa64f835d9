#include "games/shapes/tangram/rules/tangram_model.h"
#include "games/shapes/tangram/view/tangram_window.h"
#include "screens.h"

namespace cabinet::tangram {
namespace {

/// The most that is ever drawn: seventeen pieces on the board, and the last held over its preview.
void HoldLastPiece(Driver& driver) {
  driver.Join({GameName::TANGRAM, GameMode::ELITE2, 40});
  driver.Wait(1);
  const TangramWindow& window = *driver.FindOfType<TangramWindow>();
  const TangramLevelData& level = *TangramModel::inst().levelData;
  for (int piece = 0; piece < level.PieceCount(); ++piece) {
    if (piece > 0) driver.Release();
    driver.Press(window.ShapeFrame(piece).GlobalBox().Center());
    driver.SlideTo(window.FingerOnStage(piece, level.lstStandardPos[piece] + 0.3));
  }
}

const bench::ScreenBench DRAGGING{"TANGRAM_dragging", HoldLastPiece};

}  // namespace
}  // namespace cabinet::tangram
