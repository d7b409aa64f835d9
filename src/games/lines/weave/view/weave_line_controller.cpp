/*
 * Passes the player's commands to the model and reports them to the play monitor or the prize
 * wheel.
 */
#include "games/lines/weave/view/weave_line_controller.h"

#include "games/lines/finish_delay.h"
#include "lobby/roulette/roulette_model.h"
#include "progress/game_play_monitor.h"

namespace cabinet::weave {

void WeaveLineController::GameUndoHandle() {
  GamePlayMonitor::UndoOnce();
  _model.UndoOnce(true);
}

void WeaveLineController::GameResetHandle() {
  GamePlayMonitor::ResetOnce();
  // New colours come before the reset, because its listeners read them while redrawing.
  _model.RandomColorList();
  _model.Reset(true);
  RouletteModel::inst().AddTry();
}

void WeaveLineController::GameTipHandle() {
  _model.RandomColorList();
  _model.TipOnce();
}

void WeaveLineController::AddLine(int lineGroup, int lineIndex, int addPoint) {
  _model.AddLine(lineGroup, lineIndex, addPoint);
  // Checked after the move, so that the win is judged on the new figures.
  if (_model.CheckComplete()) GameCompleteHandle();
}

void WeaveLineController::AddLineFail() { RouletteModel::inst().AddTry(); }

void WeaveLineController::GameCompleteHandle() {
  _model.SetIsComplete(true);
  GamePlayMonitor::CompleteGame(lines::FINISH_DELAY);
}

}  // namespace cabinet::weave
