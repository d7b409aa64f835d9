#pragma once

#include <map>

#include "games/colourfill/rules/point_struct.h"

namespace cabinet::colorfill {

/// The level being played, its answer, and what the player has drawn: the part of the model that
/// both games share.
class FillModel {
 public:
  FillModel() = default;
  FillModel(const FillModel&) = delete;
  FillModel& operator=(const FillModel&) = delete;
  virtual ~FillModel() = default;

  /// Starts the level on an empty board, which ends the life of every point. No level is logged,
  /// and changes nothing.
  void SetLevelData(const LevelData* _levelData);
  virtual void InitData();
  /// The player's point in that cell, or null.
  PointStruct* GetPointStruct(int index);

  bool isCanTouch = false;
  float listScale = 1;
  LevelData levelData;
  /// The player's board and paths. A path always keeps its start.
  PointBoard lstGridPoint;
  ColorPaths lstColorPoint;
  /// The answer's.
  PointBoard lstGridPointTip;
  ColorPaths lstColorPointTip;
  /// The order in which hints reveal colours.
  std::vector<ColorType> lstTipOrder;
  std::map<int, Arrow> lstArrow;
  /// Hints since the level was opened or reset.
  int tipStep = 0;
};

}  // namespace cabinet::colorfill
