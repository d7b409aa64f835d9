/*
 * Fits the play frame to a level's grid and finds the point on the frame where a cell's centre
 * lies.
 */
#include "games/mazes/maze_dash/view/board_layout.h"

namespace cabinet::maze_dash {

void LayOutBoard(UIMazeDashPlayFrame& frame, const MazeDashLevelData& level) {
  constexpr float PLAYER_FRAME_SIZE = 5, MAX_ROWS = 6;
  frame.lstMap->SetColumnCount(level.colCount);
  frame.lstMap->SetItemCount(level.CellCount());
  frame.lstMap->ResizeToFit();
  frame.SetSize(frame.lstMap->Size());
  frame.SetCenter(frame.Parent()->Size() / 2.f);
  // The board is shrunk but never enlarged: 8 columns by 9 rows gives min(1, 0.625, 0.667), so
  // 0.625.
  frame.SetScale(std::min({1.f, PLAYER_FRAME_SIZE / level.colCount, MAX_ROWS / level.rowCount}));
}

Vec2 CellCenter(const UIMazeDashPlayFrame& frame, int cell) {
  return frame.lstMap->Position() + frame.lstMap->ChildAt(cell)->Box().Center();
}

}  // namespace cabinet::maze_dash
