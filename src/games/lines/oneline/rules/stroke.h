#pragma once

#include <optional>
#include <vector>

#include "games/lines/oneline/rules/edge.h"
#include "games/lines/oneline/rules/one_line_model.h"

namespace cabinet::oneline {

/// The rules of the game: the player's one line through the model's figure. The window, the level
/// maker and the tests all move through here. The model must outlive the stroke.
class Stroke {
 public:
  /// One drawn edge. A jump between the transfer points draws none.
  struct Line {
    int from, to;
  };

  /// With `followsAnswer`, as in the tutorial, no move off the answer is ever allowed.
  explicit Stroke(OneLineModel& model, bool followsAnswer = false);

  const std::vector<Edge>& Edges() const { return _edges; }
  /// Every point reached, in order, jumps included. Empty until the first move.
  const std::vector<int>& Points() const { return _lstPassIndex; }
  std::vector<Line> Lines() const;
  /// Where the stroke ends, or the chosen start.
  std::optional<int> Current() const { return _beginPtIndex; }

  bool CanPass(int from, int to) const;
  /// Whether any edge can still be drawn from the point.
  bool CheckHasLink(int point) const;
  /// Whether every edge has been drawn as often as it must.
  bool CheckIsComplete() const;

  /// Chooses where to start. Does nothing once there is a current point.
  void Begin(int point);
  /// Drops a start that was chosen but not used.
  void Lift();
  /// Moves on to the point when that is allowed, and jumps if it is a transfer point.
  bool TryPassPoint(int point);
  /// Passes, one after another, the points under the line from the current point to a finger on the
  /// board. Of several, the first in the level's order is taken.
  void SweepTo(Vec2 finger);

  /// Takes back the last move, with its jump.
  void UndoHandle();
  /// Starts again, keeping only what both follows the answer and was revealed by tips.
  void Reset();
  /// Reveals more of the answer, and starts again from what the player had right. Gives false, and
  /// does nothing, when nothing is left to reveal or the figure is complete.
  bool Tip();

  /// The step of the answer, from 1, that comes next, if tips have revealed it.
  std::optional<int> NextTipStep() const;
  /// How many entries of the answer the stroke follows, at least 1. It does not compare the start,
  /// and passes over whatever follows a transfer point.
  int GetOldTipCount() const;

  /// After any change to the edges, the points or the current point.
  Event<> onChange;
  Event<> onBegin;
  /// At each point reached, by a move or by a jump.
  Event<int> onArrive;
  /// When the board is wiped, before the kept moves are drawn again.
  Event<> onReset;
  /// After a move, and its jump, that leaves no way on.
  Event<> onStuck;
  Event<> onComplete;

 private:
  bool IsAllowedByAnswer(int from, int to) const;
  bool IsJump(int from, int to) const;
  std::optional<int> SweptPoint(Vec2 finger) const;
  void PassPointHandle(int point);
  /// Both send `onChange`.
  void UpdateBeginPos(int point);
  void ClearBeginPos();
  void DeleteLineData(int from, int to);
  void UndoLinkData(int from, int to);
  void SwitchDynamicArrowDirection(int point);
  /// Gives whether the step taken back was a jump.
  bool RemoveLastPassIndex();
  bool AddTipHandle();
  void ResetHandle();
  void ClearPassPath();
  void ResetAllLineData();

  OneLineModel& _model;
  const PathData& _path;
  bool _followsAnswer;
  std::vector<Edge> _edges;
  std::optional<int> _beginPtIndex;
  std::vector<int> _lstPassIndex;
  /// How many entries of the answer the stroke covers: the start and each drawn edge.
  int _tipPointIndex = 0;
};

}  // namespace cabinet::oneline
