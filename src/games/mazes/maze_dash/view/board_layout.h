#pragma once

#include "UI/MazeDash/UIMazeDashPlayFrame.h"
#include "games/mazes/maze_dash/rules/level_data.h"

/// What the play window and the editor share in drawing a board.
namespace cabinet::maze_dash {

using UI::MazeDash::UIMazeDashPlayFrame;

/// Gives the frame's list one item for each cell, and the frame their size, centred in its parent
/// and scaled down to the width of five cells.
void LayOutBoard(UIMazeDashPlayFrame& frame, const MazeDashLevelData& level);

/// In the frame's units.
Vec2 CellCenter(const UIMazeDashPlayFrame& frame, int cell);

/// Puts a widget on a cell, just below one of the frame's layer markers.
template <class T>
T* PutOnCell(UIMazeDashPlayFrame& frame, T* widget, int cell, const tk::Widget* layer) {
  frame.AddChildAt(widget, frame.IndexOf(layer))->SetCenter(CellCenter(frame, cell));
  return widget;
}

}  // namespace cabinet::maze_dash
