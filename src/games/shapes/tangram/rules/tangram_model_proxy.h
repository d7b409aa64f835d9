#pragma once

#include "games/shapes/tangram/rules/tangram_model.h"

namespace cabinet::tangram {

/// The rules of tangram, on a model that holds a level. Pieces may touch each other, the holes and
/// the container's edge. Positions are those of a piece's top-left corner, in grid units.
class TangramModelProxy : public Singleton<TangramModelProxy> {
 public:
  explicit TangramModelProxy(TangramModel& model = TangramModel::inst()) : _modelTangram(model) {}

  /// Whether the selected piece may lie like that. A guide level takes only the answer.
  bool CanPlaceShape(const geo::Polygon& polygon) const;
  static bool IsShapeOverlap(const geo::Polygon& polygon1, const geo::Polygon& polygon2);
  bool IsGameFinish() const;
  /// Not for a piece that a tip has placed, nor for one that the guide is not waiting for.
  bool CanSelect(int piece) const;

  /// The positions to try for the selected piece when it is let go at `target`, the best first:
  /// those that put a corner on a snap point, the nearest whole position, and its neighbours from
  /// the side of the board's middle. `size` is that of the piece as it is drawn.
  std::vector<geo::Point> GetAroundPos(geo::Point target, geo::Point size) const;
  /// The first of those at which the piece may lie.
  std::optional<geo::Point> FindLanding(geo::Point target, geo::Point size) const;

  void Place(int piece, geo::Point position);
  void Unplace(int piece);

  struct Tip {
    int piece;
    /// The pieces that were in its way, and are off the board now.
    std::vector<int> displaced;
  };
  /// Places the first piece that is not on the board as the answer has it, for good.
  std::optional<Tip> TipHandle();
  /// Takes all pieces off the board but those that tips have placed, and tells which.
  std::vector<int> ResetHandle();

  /// The editor's hook for dealing random pieces. It deals none: `cabinet-levels` makes the levels.
  void RandomShapeHandle(int /*shapeCount*/) {}

 private:
  const TangramLevelData& Level() const { return *_modelTangram.levelData; }
  bool IsAtStandardPos(const geo::Polygon& polygon) const;
  bool IsTipPlaced(int piece) const;
  /// The number of pieces, when all are placed.
  int FirstUnplaced() const;

  TangramModel& _modelTangram;
};

}  // namespace cabinet::tangram
