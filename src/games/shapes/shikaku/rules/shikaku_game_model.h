#pragma once

#include <vector>

#include "core/model_base.h"
#include "games/shapes/shikaku/rules/shikaku_level.h"
#include "platform/base/singleton.h"

namespace cabinet::shikaku {

inline constexpr int NO_COLOR = -1;

struct ShikakuGridModel {
  ShikakuGridPosition gridPos;
  int fillColor = NO_COLOR;
  /// The target whose solution holds the cell; 0 when none does.
  int tipColor = 0;
  /// `ShikakuGridLinkFlag` bits.
  int linkFlag = 0;
  /// Painted by a tip, and so kept by a reset.
  bool isTipFill = false;
};

struct ShikakuTargetGridModel {
  bool fillComplete = false;
};

/// A board to be divided into regions, one in the colour of each target.
class ShikakuGameModel : public ModelBase, public Singleton<ShikakuGameModel> {
 public:
  using Grids = std::vector<ShikakuGridModel*>;

  /// Builds the board from `levelData`, whose shapes must be in `lstShapeData`.
  void Init();
  /// Drops the board. The shape table stays.
  void Dispose() override;

  /// Paints the cell in `currSelectColor`, and gives the cells that now look different. Undoing a
  /// complete region counts as a try for the prize wheel.
  Grids FillSelectColor(ShikakuGridModel& gridModel);
  /// Whether all cells of the colour are joined to their target and form what it asks for.
  bool CheckFillComplete(int colorIndex);
  bool CheckGameComplete();
  /// Clears all but the targets and what tips have painted.
  void Reset();
  /// Paints the solution of the first target whose region is not that yet.
  void Tip();

  /// The first step of the guide that has an empty cell, or the number of steps.
  int GetGuideIndex();
  bool IsGuideGrid(const ShikakuGridModel& gridModel) const;

  ShikakuGridModel& At(ShikakuGridPosition cell) { return lstGridModel[cell.line][cell.column]; }

  std::vector<ShikakuShapeData> lstShapeData;
  ShikakuLevelData levelData;
  std::vector<std::vector<ShikakuGridModel>> lstGridModel;
  std::vector<ShikakuTargetGridModel> lstTargetGrid;
  int fillCompleteCount = 0;
  int currSelectColor = NO_COLOR;
  bool isGuideLevel = false;
  int guideIndex = 0;
  bool isGridColorTipLevel = false;

 private:
  /// Null off the board.
  ShikakuGridModel* Find(ShikakuGridPosition cell);
  /// Line by line.
  Grids AllGrids();
  Grids GridsOf(int color);
  /// What can be reached from the cell by its side links.
  Grids RegionAround(ShikakuGridModel& start);

  bool CheckSpecifiedNumberTargetFillComplete(int colorIndex, const Grids& region) const;
  static bool CheckFullRectRangeTargetFillComplete(const Grids& region);
  bool CheckLineSpecifiedShapeTargetFillComplete(int colorIndex, const Grids& region);
  bool MatchesSolution(int colorIndex);

  /// Gives the cells to redraw: the changed ones, or all of the colour when it has flipped.
  Grids UpdateTarget(int colorIndex, Grids changed);
  void RelinkAll();
  /// Brings the count of complete targets and the guide up to date.
  void Recount();
};

}  // namespace cabinet::shikaku
