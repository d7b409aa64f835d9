/*
 * Holds the rules for placing shapes: where one fits, where a dropped one snaps to, and what tips
 * and resets change. A placed shape is stored as the index of the board cell under its top-left
 * corner, while most queries take column and line. Place does no checks, so its callers must have
 * made sure that the shape fits.
 */
#include "games/shapes/block/rules/block_model_proxy.h"

#include <limits>

#include "games/shapes/block/rules/block_define.h"
#include "progress/game_slt_info.h"

namespace cabinet::block {
namespace {

// In cells, along each axis by itself.
constexpr float SNAP_REACH = 2;

}  // namespace

bool BlockModelProxy::IsShapeInRange(int shapeX, int shapeY, int shapeWidth,
                                     int shapeHeight) const {
  return shapeX >= 0 && shapeY >= 0 && shapeX + shapeWidth <= Level().mapWidth &&
         shapeY + shapeHeight <= Level().mapHeight;
}

bool BlockModelProxy::IsGuideLevel() const {
  return LevelKey(_model.mode, _model.level) == BlockDefine::GUIDE_LEVEL;
}

bool BlockModelProxy::CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const {
  const BlockShapeData& shape = Level().lstShape[shapeIndex];
  const int mapIndex = GetMapIndex(placeColumn, placeLine);
  // In the guide, a shape goes only to its answer cell, and the other tests are passed over.
  if (IsGuideLevel()) return mapIndex == shape.tipPos;

  const auto isOpen = [&](IVec2 cell) {
    return Level().lstMapGrid[mapIndex + GetMapIndex(cell.x, cell.y)] ==
           BlockMapGridState::CAN_PLACE;
  };
  // The range test must come first, since isOpen reads the board unchecked.
  return IsShapeInRange(placeColumn, placeLine, shape.width, shape.height) &&
         std::ranges::all_of(shape.Cells(), isOpen) && InTheWay(shapeIndex, mapIndex).empty();
}

bool BlockModelProxy::IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2,
                                     int mapGridIndex2) const {
  // The shift carries a cell of the first shape into the second's grid. With a width of 5 and
  // places 7 and 6 it is (1, 0), so the first's corner meets the second's column 1.
  const IVec2 shift = GetColumnAndLine(mapGridIndex1) - GetColumnAndLine(mapGridIndex2);
  return std::ranges::any_of(Level().lstShape[shapeIndex1].Cells(), [&](IVec2 cell) {
    return Level().lstShape[shapeIndex2].Covers(cell + shift);
  });
}

std::vector<int> BlockModelProxy::InTheWay(int shapeIndex, int mapIndex) const {
  std::vector<int> shapes;
  for (const auto& [other, place] : _model.dicPlacedShape) {
    // A shape that is already on the board must not block its own new place.
    if (other != shapeIndex && IsShapeOverlap(shapeIndex, mapIndex, other, place)) {
      shapes.push_back(other);
    }
  }
  return shapes;
}

bool BlockModelProxy::IsGameFinish() const {
  return _model.dicPlacedShape.size() >= Level().lstShape.size();
}

std::optional<IVec2> BlockModelProxy::GetNearestCanPlacePos(Vec2 pos, int shapeIndex) const {
  std::optional<IVec2> nearest;
  float best = std::numeric_limits<float>::max();
  for (int column = 0; column < Level().mapWidth; ++column) {
    for (int line = 0; line < Level().mapHeight; ++line) {
      const Vec2 gap = glm::abs(pos - Vec2(column, line));
      if (gap.x > SNAP_REACH || gap.y > SNAP_REACH) continue;
      // Squared distances are enough to compare. For (1.4, 2.2), cell (1, 2) scores 0.2 and (2, 2)
      // scores 0.4, so the second wins only if the first is barred. On a tie the cell found
      // earlier stays.
      if (glm::dot(gap, gap) >= best || !CanPlaceShape(column, line, shapeIndex)) continue;
      nearest = {column, line};
      best = glm::dot(gap, gap);
    }
  }
  return nearest;
}

int BlockModelProxy::GetUnplaceShapeIndex() const {
  for (int shape = 0; shape < Level().ShapeCount(); ++shape) {
    // A shape in the hand is not on the board, so it can be chosen too.
    if (!_model.IsPlaced(shape)) return shape;
  }
  return -1;
}

void BlockModelProxy::Place(int shapeIndex, IVec2 position) {
  _model.dicPlacedShape[shapeIndex] = GetMapIndex(position.x, position.y);
}

std::optional<BlockModelProxy::Tip> BlockModelProxy::TipHandle() {
  const int shape = GetUnplaceShapeIndex();
  if (shape < 0) return std::nullopt;
  // The shapes in the way are listed before any is taken off, and the tip's shape then goes to a
  // free place.
  const Tip tip{shape, InTheWay(shape, Level().lstShape[shape].tipPos)};
  for (int other : tip.displaced) Unplace(other);
  Place(shape, TipPos(shape));
  _model.lstTipPlacedShape.push_back(shape);
  return tip;
}

std::vector<int> BlockModelProxy::ResetHandle() {
  std::vector<int> taken;
  for (const auto& [shape, place] : _model.dicPlacedShape) {
    // Collected first and removed afterwards, so that the map does not change under the loop.
    if (std::ranges::count(_model.lstTipPlacedShape, shape) == 0) taken.push_back(shape);
  }
  for (int shape : taken) Unplace(shape);
  return taken;
}

}  // namespace cabinet::block
