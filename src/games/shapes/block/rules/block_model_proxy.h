#pragma once

#include "games/shapes/block/rules/block_model.h"

namespace cabinet::block {

/// The rules of block placement on square cells. A shape's position is the column and line under
/// the top-left corner of its bounding grid.
class BlockModelProxy : public Singleton<BlockModelProxy> {
 public:
  explicit BlockModelProxy(BlockModel& model = BlockModel::inst()) : _model(model) {}

  int GetMapIndex(int column, int line) const { return line * Level().mapWidth + column; }
  IVec2 GetColumnAndLine(int mapIndex) const {
    return {mapIndex % Level().mapWidth, mapIndex / Level().mapWidth};
  }
  /// The shape's position in the answer.
  IVec2 TipPos(int shapeIndex) const {
    return GetColumnAndLine(Level().lstShape[shapeIndex].tipPos);
  }

  bool IsShapeInRange(int shapeX, int shapeY, int shapeWidth, int shapeHeight) const;
  bool IsGuideLevel() const;
  /// The guide level takes the answer, and nothing else.
  bool CanPlaceShape(int placeColumn, int placeLine, int shapeIndex) const;
  bool IsShapeOverlap(int shapeIndex1, int mapGridIndex1, int shapeIndex2, int mapGridIndex2) const;
  bool IsGameFinish() const;
  /// The nearest position within two cells at which the shape may lie. Of equals, the one in the
  /// lesser column wins, and then the one in the lesser line.
  std::optional<IVec2> GetNearestCanPlacePos(Vec2 pos, int shapeIndex) const;
  /// The first shape that is not on the board, or −1.
  int GetUnplaceShapeIndex() const;

  void Place(int shapeIndex, IVec2 position);
  void Unplace(int shapeIndex) { _model.dicPlacedShape.erase(shapeIndex); }

  struct Tip {
    int shape;
    /// The shapes that were in its way, and are off the board now.
    std::vector<int> displaced;
  };
  /// Places the first shape that is not on the board as the answer has it.
  std::optional<Tip> TipHandle();
  /// Takes all shapes off the board but those that tips have placed, and tells which.
  std::vector<int> ResetHandle();

 private:
  const BlockLevelData& Level() const { return _model.levelData; }
  /// The other shapes on the board that the shape would overlap there.
  std::vector<int> InTheWay(int shapeIndex, int mapIndex) const;

  BlockModel& _model;
};

}  // namespace cabinet::block
