#pragma once

#include <optional>
#include <vector>

#include "games/pipes/flow/rules/flow_grid.h"
#include "games/pipes/flow/rules/flow_level.h"
#include "platform/base/event.h"

namespace cabinet::flow {

inline constexpr int NO_COLOR = -1;

/// What one layer of a cell shows.
struct PathPiece {
  enum class Shape {
    NONE,
    /// A dot that no stroke reaches.
    DOT,
    /// A dot and a stroke.
    HEAD,
    /// Two strokes.
    BODY,
    /// The loose end of a path.
    TAIL,
    /// A left–right pass over a bridge.
    BRIDGE
  };

  Shape shape = Shape::NONE;
  int color = NO_COLOR;
  /// Where the strokes point from the cell's centre, in degrees clockwise from the top.
  int angle1 = 0;
  int angle2 = 0;

  bool operator==(const PathPiece&) const = default;
};

/// A path that enters a bridge left–right lies on the second layer; all else is on the main one.
struct CellLayers {
  PathPiece main;
  PathPiece second;
};

/// The paths of one level in play, and the rules of drawing them.
///
/// A gesture is `StartLink`, any number of `OnLink`, then `EndLink`. While it lasts, the paths that
/// it crosses only look cut, and come back when the finger retreats. The rules go by what the
/// player sees, which is the board as of the last `RefreshAllLine`.
class FlowLinks {
 public:
  /// The level must be playable, as those from `ParseFlowLevel` are.
  explicit FlowLinks(FlowLevelData level);

  /// A gesture shortened a path. Fired at most once for each gesture.
  Event<> onUndo;
  /// A move cut into another colour's path.
  Event<> onCutOtherLine;

  const FlowLevelData& Level() const { return _levelData; }
  const FlowGrid& Grid() const { return _grid; }
  int ColorCount() const { return static_cast<int>(_lstLinkedGridList.size()); }
  const FlowAnswerData& Answer(int color) const { return _levelData.lstAnswer[color]; }
  /// From the dot at which it was started; empty when the colour has no path.
  const Path& PathOf(int color) const { return _lstLinkedGridList[color]; }
  /// The colour being drawn, or `NO_COLOR` between gestures.
  int SelectedColor() const { return _selectColorIndex; }
  const CellLayers& Shown(int cell) const { return _shown[cell]; }

  bool IsLinkComplete(int color) const;
  /// The lowest colour whose dots are not joined, or `NO_COLOR`.
  int GetNotLinkCompleteColor() const;
  /// Whether a tip laid the colour's path, which then can't be changed.
  bool IsTipLinked(int color) const;
  /// Whether the paths cover the whole board. Ask between gestures.
  bool IsSolved() const;

  /// The last position of the colour's path that the selected path has not cut off.
  int GetTailIndex(int color) const;
  /// The tail's position, when the selected path cuts the colour's path.
  std::optional<int> IsLineCut(int color) const;
  /// Whether the selected path may step from its last cell onto this neighbour.
  bool GridCanLink(int cell) const;

  /// Takes up the colour that the cell shows. False when there is none to take.
  bool StartLink(int cell);
  /// Takes the selected path back to the cell, or on as near to it as the rules allow. True when
  /// the board must be redrawn.
  bool OnLink(int cell);
  /// Joins a path that stops beside its goal, and makes the cuts final.
  void EndLink();

  /// Clears every path that no tip laid.
  void ResetHandle();
  /// Lays and locks the answer of the lowest colour not yet joined, and gives that colour.
  std::optional<int> TipHandle();

  /// Brings `Shown` up to date with the paths.
  void RefreshAllLine();

 private:
  Path& SelectedPath() { return _lstLinkedGridList[_selectColorIndex]; }
  const Path& SelectedPath() const { return PathOf(_selectColorIndex); }
  /// The dot at which the selected path did not start.
  int Target() const;
  bool UsesSecondLayer(int from, int cell) const;
  void CountUndo();
  /// Drops what lies beyond the position, which counts as an undo.
  void ShortenTo(int position);
  bool ExtendToward(int cell);
  bool AStarAutoLink(int endIndex);
  bool CutsOtherLineFrom(int position) const;
  void ShowPath(int color);

  FlowLevelData _levelData;
  FlowGrid _grid;
  int _canLinkGridCount = 0;
  int _selectColorIndex = NO_COLOR;
  std::vector<Path> _lstLinkedGridList;
  std::vector<int> _lstTipLinked;
  bool _isUndidInCurrLink = false;
  std::vector<CellLayers> _shown;
};

}  // namespace cabinet::flow
