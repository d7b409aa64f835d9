/*
 * Works out the cell size and spacing of square and hexagonal boards, with smaller cells for
 * larger levels.
 */
#include <algorithm>
#include <numbers>

#include "games/pipes/flow/rules/flow_define.h"
#include "games/pipes/flow/view/flow_window.h"

namespace cabinet::flow {

BoardLayout FlowRectWindow::Layout(const FlowLevelData& level) const {
  constexpr Vec2 GRID_SIZE{112, 112};
  // The longer side spans MIN_SIDE * 112 whatever the level's size.
  const float scale = float{FlowDefine::MIN_SIDE} / std::max(level.width, level.height);
  return {.background = FlowDefine::IMG_RECT_BG,
          .gridSize = GRID_SIZE,
          .sizeScale = scale,
          .gap = GRID_SIZE * scale};
}

BoardLayout FlowHexesWindow::Layout(const FlowLevelData& level) const {
  constexpr Vec2 GRID_SIZE{136, 120};
  constexpr float arrSizeScale[] = {1, 0.75f, 0.75f, 0.6f, 0.6f};
  // Only the width picks the scale. The table covers widths up to MIN_SIDE + 4, and narrower
  // boards take 1.
  const float scale = arrSizeScale[std::max(level.width - FlowDefine::MIN_SIDE, 0)];
  const float lineGap = GRID_SIZE.y * scale;
  // At scale 1 the drops are -30 and 30 for an even height, 0 and 60 for an odd one.
  const float oddDrop = level.height % 2 == 0 ? -lineGap / 4 : 0;
  return {.background = FlowDefine::IMG_HEXES_BG,
          .backgroundScale = scale,
          .gridSize = GRID_SIZE,
          .sizeScale = scale,
          .gap = {lineGap * std::numbers::sqrt3_v<float> / 2, lineGap},
          .oddDrop = oddDrop,
          .evenDrop = oddDrop + lineGap / 2};
}

}  // namespace cabinet::flow
