#pragma once

#include "games/colourfill/rules/fill_tool.h"

namespace cabinet::colorfill {

/// One sitting at a level: the selection, the move rule, and the growing and cutting of paths.
/// Making one lays the starts of the model's level. It must not be used once that is replaced.
class FillPlay {
 public:
  explicit FillPlay(FillTool& tool);
  virtual ~FillPlay() = default;

  FillModel& Model() const { return _model; }
  const FillTool& Tool() const { return _tool; }

  /// The head that is being drawn on, or null.
  PointStruct* Selection() const { return _selectGridPoint; }
  void Select(PointStruct* point) { _selectGridPoint = point; }
  /// Whether a touch on the point takes up its path.
  virtual bool CanSelect(const PointStruct& point) const { return !point.IsEmpty(); }

  /// Whether the cell is blocked. That has nothing to do with lock cells.
  bool IsLock(int index) const;
  /// Whether every key is coloured.
  bool IsOpenLock() const;

  /// The move rule: whether the selected path may take the cell, however far off that is.
  bool IsCanFillGrid(int girdIndex);
  static bool IsCanCreateColorPoint(int distance) { return distance < 3; }
  /// Grows the selected path by one cell: into a neighbour if the rule allows, which gives 1 either
  /// way, or towards a point two steps off, which gives 2. Otherwise 0. `pull` is the way from the
  /// head to the finger, and decides which way round a corner is tried first.
  int CreateNewColorPoint(PointStruct& _point, Vec2 pull = {});

  /// Selects the point, and cuts off all that follows it. False when nothing did.
  bool ClearColorPoint(PointStruct& _point);
  /// Cuts every path back to its start, and selects nothing.
  void ClearAllColor();
  /// The same, and hints begin again.
  virtual void Reset();

 protected:
  /// A game's own part of the move rule, for an empty cell and a path that is still short.
  virtual bool AreMarksRight(const PointStruct& /*point*/) const { return true; }
  /// Draws the colour's answer up to that place along it, or to the first cell that is refused.
  /// Cells that are drawn already are passed over.
  void DrawAnswer(ColorType color, int lastPlace);

  FillTool& _tool;
  FillModel& _model;
  PointStruct* _selectGridPoint = nullptr;
  /// As of the last move that was weighed.
  bool _isOpenLock = false;

 private:
  bool CreateOneGridPoint(int index);
  bool CreateTwoGridPoint(const PointStruct& target, Vec2 pull);
  bool CreateNearXGrid(const PointStruct& target);
  bool CreateNearYGrid(const PointStruct& target);
  /// Empties the point and all that follows it. Losing a key shuts the locks again.
  void ClearGridNextPoint(PointStruct& _point);
  void ClearAllLockGird();
};

}  // namespace cabinet::colorfill
