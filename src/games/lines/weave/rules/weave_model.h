#pragma once

#include <optional>
#include <vector>

#include "core/model_base.h"
#include "games/lines/weave/rules/weave_level_data.h"
#include "platform/base/singleton.h"

namespace cabinet::weave {

enum class WeaveLineEvent {
  ACTIVE_LINE_GROUP_CHANGE,
  /// With the index of the segment that was taken up or let go.
  LINE_SELECT_STATE_CHANGE,
  /// With the `WeaveLineOperationModel`.
  ADD_LINE,
  /// With the `WeaveLineOperationModel`.
  UNDO,
  RESET,
  TIP,
  COMPLETE,
};

/// What one move did, in segment ids.
struct WeaveLineOperationModel {
  int operationLineGroup = 0;
  int addPoint = 0;
  std::vector<int> lstAddLine;
  /// The dragged segment first.
  std::vector<int> lstDeleteLine;
};

/// The rules of the weave game: the player's figures, and the moves that bend them into the goal.
/// A "group" is one figure; a "line index" is a place in that figure's list of segment ids.
class WeaveLineModel : public ModelBase, public Singleton<WeaveLineModel> {
 public:
  /// Begins `levelData`, with every move forced when the current selection is a tutorial.
  void Init();
  void Dispose() override;

  bool IsGuideLevel() const;
  bool IsCopy() const { return levelData.levelMode == WeaveLineLevelMode::COPY; }
  int GroupCount() const;
  void RandomColorList();

  int activeLineGroup() const { return _activeLineGroup; }
  void SetActiveLineGroup(int group);
  /// The segment of the active figure that is being dragged.
  std::optional<int> selectLineIndex() const { return _selectLineIndex; }
  void SetSelectLineIndex(std::optional<int> index);
  bool IsComplete() const { return _isComplete; }
  void SetIsComplete(bool isComplete);

  /// A pair of points keeps its id, and the order of its ends, for the whole level.
  int GetLineId(Line line);
  Line GetLine(int id) const { return _dicLine[id]; }
  Line LineAt(int group, int lineIndex) const { return GetLine(lstShowLine[group][lineIndex]); }
  std::optional<int> FindLine(int group, Line line) const;
  /// The segments of all figures.
  std::vector<Line> AllLines() const;

  /// Whether the move is legal. `marks` gets the crossings that forbid it; a forced move has none.
  bool CanAddLine(int lineGroup, int lineIndex, int addPoint,
                  std::vector<geo::Point>* marks = nullptr) const;
  /// Makes a move, which must be legal.
  void AddLine(int lineGroup, int lineIndex, int addPoint);
  void UndoOnce(bool sendEvent);
  /// Takes back every move that was not forced.
  void Reset(bool sendEvent);

  bool CanAddTipStep() const { return tipStep < std::ssize(levelData.lstTips); }
  /// Resets, and forces the next few moves of the solution.
  void TipOnce();
  /// The move that must be made next, if one is forced.
  std::optional<Move> ForcedMove() const;

  /// Whether the figures are the goal, no more and no less.
  bool CheckComplete() const;
  /// Whether the point lies off the goal.
  bool IsErrorPoint(int pointIndex) const;

  WeaveLineLevelData levelData;
  /// For each figure, its colour.
  std::vector<int> lstColor;
  /// The grid point to which the dragged middle snaps.
  std::optional<int> waitFixedPointIndex;
  /// For each figure, its segment ids. A mirrored figure keeps the order of the first.
  std::vector<std::vector<int>> lstShowLine;
  std::vector<WeaveLineOperationModel> lstOperationModel;
  /// How many moves of the solution are forced, and how many of those are made.
  int tipStep = 0, tipOperationStep = 0;

 private:
  void AddTipStep();
  void SplitAtVertices(int group, std::vector<int>& added);
  void Replace(int group, const std::vector<int>& removed, const std::vector<int>& added);

  std::vector<Line> _lstGoalSegment;
  /// By id.
  std::vector<Line> _dicLine;
  int _activeLineGroup = 0;
  std::optional<int> _selectLineIndex;
  bool _isComplete = false;
};

}  // namespace cabinet::weave
