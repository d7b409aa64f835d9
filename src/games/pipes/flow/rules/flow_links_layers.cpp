/*
 * Rebuilds _shown from nothing: each colour puts down its two dots, then its path up to the tail,
 * so cells cut off by the selected path are left out.
 */
#include "games/pipes/flow/rules/flow_links.h"

namespace cabinet::flow {

void FlowLinks::RefreshAllLine() {
  _shown.assign(_grid.CellCount(), {});
  for (int color = 0; color < ColorCount(); ++color) ShowPath(color);
}

void FlowLinks::ShowPath(int color) {
  using enum PathPiece::Shape;
  const FlowAnswerData& answer = Answer(color);
  _shown[answer.FirstDot()].main = _shown[answer.LastDot()].main = {DOT, color};

  const Path& path = PathOf(color);
  const int tail = GetTailIndex(color);
  if (tail <= 0) return;

  _shown[path[0]].main = {HEAD, color, _grid.AngleToward(path[0], path[1])};
  for (int k = 1; k <= tail; ++k) {
    const int cell = path[k];
    const int back = _grid.AngleToward(cell, path[k - 1]);
    const bool isOnSecond = UsesSecondLayer(path[k - 1], cell);
    PathPiece& piece = isOnSecond ? _shown[cell].second : _shown[cell].main;
    // Tested before the bridge case, so that a path stopping on a bridge shows a loose end there,
    // and path[k + 1] is read only below the tail.
    if (k == tail) {
      piece = {answer.IsDot(cell) ? HEAD : TAIL, color, back};
    } else if (isOnSecond) {
      piece = {BRIDGE, color};
    } else {
      piece = {BODY, color, back, _grid.AngleToward(cell, path[k + 1])};
    }
  }
}

}  // namespace cabinet::flow
