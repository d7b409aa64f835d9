#pragma once

#include "games/lines/curve/rules/curve_model.h"

namespace cabinet::curve {

/// What the buttons and the win do to the model, with their reports to the play hooks.
class OneLineCurveController {
 public:
  explicit OneLineCurveController(OneLineCurveModel& model) : _model(model) {}

  void GameStartHandle();
  /// These two each count a prize-wheel try.
  void GameUndoHandle();
  void GameResetHandle();
  void GameTipHandle() { _model.Tip(); }
  void GameCompleteHandle();

 private:
  OneLineCurveModel& _model;
};

}  // namespace cabinet::curve
