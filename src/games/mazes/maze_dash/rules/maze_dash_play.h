#pragma once

#include "games/mazes/maze_dash/rules/model_tool.h"

namespace cabinet::maze_dash {

/// Plays swipes out over time on a model, and follows them along the level's answer for hints.
///
/// A swipe is worked out at once on a copy of the items. The snakes then take their cells together,
/// meeting the model's own items as they go, so that an item vanishes when a head reaches it.
class MazeDashPlay {
 public:
  /// The model must be started, and must outlive this.
  explicit MazeDashPlay(MazeDashModel& model);

  bool AllMoveComplete() const;
  bool CanMove() const { return AllMoveComplete() && !_rules.IsGameEnd(); }
  /// Starts a swipe, and tells whether any snake will gain a cell. One that changes nothing is a
  /// move all the same.
  bool StartMove(MazeDashDirection direction);
  /// When the move ends in this step, gives the index of the snake that stopped last.
  std::optional<int> Advance(float seconds);
  /// The step after each move. Tells whether it, and every swipe before it, followed the answer.
  bool TrackAnswer();

  /// Whether the answer goes on from the snapshot.
  bool CanTip() const { return !_model.snapshot.staAnswer.empty(); }
  /// Goes back to the last state that followed the answer, and begins a hint.
  void TipHandle();
  bool IsTipping() const { return _model.tipStepCount > 0; }
  /// The swipe that the running hint plays next.
  std::optional<MazeDashDirection> NextTipMove() const;

  /// Starts the level again, even during a move or a hint.
  void ResetHandle();

 private:
  void ResetModel();
  /// Lets the head meet the items on its cell and ahead of it; tells whether it entered a portal.
  bool MeetItems(MazeDashPlayerModel& player);
  void TakePendingCell(MazeDashPlayerModel& player);

  MazeDashModel& _model;
  MazeDashModelTool _rules;
  /// For each snake that is moving, the cells it has travelled but not yet taken.
  std::vector<std::optional<float>> _lstMoveDistance;
  MazeDashDirection _currOperation = MazeDashDirection::RIGHT;
  /// Stays ahead of the model's `standardOperationCount` once a swipe has left the answer.
  int _operationCount = 0;
};

}  // namespace cabinet::maze_dash
