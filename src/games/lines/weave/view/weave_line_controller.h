#pragma once

#include "games/lines/weave/rules/weave_model.h"

namespace cabinet::weave {

/// How the window and the play frame change the model, and report that to the play hooks.
class WeaveLineController {
 public:
  explicit WeaveLineController(WeaveLineModel& model) : _model(model) {}

  void GameUndoHandle();
  void GameResetHandle();
  void GameTipHandle();

  void SelectLine(int lineIndex) { _model.SetSelectLineIndex(lineIndex); }
  void CancelSelectLine() { _model.SetSelectLineIndex(std::nullopt); }
  void SetWaitFixedPoint(std::optional<int> pointIndex) { _model.waitFixedPointIndex = pointIndex; }
  /// Makes a legal move, which may win the level.
  void AddLine(int lineGroup, int lineIndex, int addPoint);
  /// Counts a refused drop as a prize-wheel try.
  void AddLineFail();

 private:
  void GameCompleteHandle();

  WeaveLineModel& _model;
};

}  // namespace cabinet::weave
