/*
 * Plays the open escape level by dragging its blocks through the driver. Pull turns a block and a
 * number of cells into one drag; DragBlock then waits for the board, while DragOut does not.
 */
#include "games/escape/player.h"

#include "driver/driver.h"
#include "games/shapes/escape/rules/escape_model.h"
#include "games/shapes/escape/view/board_geometry.h"
#include "platform/toolkit/component.h"

namespace cabinet::escape {
namespace {

void Pull(Driver& driver, int index, float cells) {
  const EscapeModel& model = EscapeModel::inst();
  const Vec2 from = CornerOf(model.GetFirstBlockIndex(index), model.map->width) + CELL_SIZE / 2;
  Vec2 to = from;
  // The comparison serves as an index: false is 0 for x, true is 1 for y.
  to[model.GetEscaper(index).direction == MoveDirection::Vertical] += cells * CELL_SIZE;
  const tk::Widget& room = driver.Get("room");
  driver.Drag({room.LocalToGlobal(from), room.LocalToGlobal(to)});
}

}  // namespace

void DragBlock(Driver& driver, int index, float cells) {
  Pull(driver, index, cells);
  AwaitBoard(driver);
}

void DragStep(Driver& driver, const SolveStep& step) {
  // With a width of 1 the shift comes out in cells, not in cell numbers.
  DragBlock(driver, step.escaperIndex, static_cast<float>(EscapeTool::GetShift(step, 1)));
}

void DragOut(Driver& driver) {
  const EscapeModel& model = EscapeModel::inst();
  // Cell numbers grow rightwards and downwards, so a higher exit lies ahead.
  const bool isAhead = model.map->mapOut > model.GetFirstBlockIndex(model.escaperIndex);
  Pull(driver, model.escaperIndex, isAhead ? 0.3f : -0.3f);
}

void AwaitBoard(Driver& driver) {
  const tk::Widget* panel = driver.Get("frmPlay").Parent();
  driver.WaitUntil([panel] { return panel->IsTouchable(); }, "the board to take touches");
}

}  // namespace cabinet::escape
