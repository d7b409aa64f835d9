/*
 * Reports each start, undo, reset and win to GamePlayMonitor before changing the model.
 */
#include "games/lines/curve/view/curve_controller.h"

#include "games/lines/finish_delay.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"

namespace cabinet::curve {

void OneLineCurveController::GameStartHandle() {
  GamePlayMonitor::GameStart();
  _model.RandomMainColor();
}

void OneLineCurveController::GameUndoHandle() {
  GamePlayMonitor::UndoOnce();
  _model.Undo(true);
  RouletteModel::inst().AddTry();
}

void OneLineCurveController::GameResetHandle() {
  GamePlayMonitor::ResetOnce();
  _model.RandomMainColor();
  _model.Reset(true);
  RouletteModel::inst().AddTry();
}

void OneLineCurveController::GameCompleteHandle() {
  GamePlayMonitor::CompleteGame(lines::FINISH_DELAY);
  // Without a start point GetDrawingCurve gives nothing, while the finished chain stays in the
  // model.
  _model.SetCurrStartPoint(std::nullopt);
}

}  // namespace cabinet::curve
