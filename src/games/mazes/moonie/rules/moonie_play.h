#pragma once

#include "games/mazes/moonie/rules/slide.h"

namespace cabinet::moonie {

/// A stretch of path for the ball to be shown following.
struct Replay {
  struct Move {
    Cell cell;
    /// The way of the slide that ends here, or `NONE` when the ball rolls on.
    MoveDirection bump = MoveDirection::NONE;
  };
  std::vector<Move> moves;
  /// Whether it goes to the path's end.
  bool isWhole = false;

  /// The first five slides of a path.
  static Replay Of(const Path& path);
};

/// A level in play: the ball, the paint, and how far hints have come.
class MooniePlay {
 public:
  explicit MooniePlay(MoonieLevelData level);

  const MoonieLevelData& Level() const { return _level; }
  Cell Ball() const { return _latPlayer; }
  bool IsPainted(Cell cell) const { return _painted[_level.IndexOf(cell)]; }
  bool IsWon() const { return _intWalkNum == _intAllOnMoveNum; }

  /// Puts the ball on a floor cell and paints it; tells whether the paint is new.
  bool MoveTo(Cell cell);
  /// Back to the start, with only that cell painted. Hints keep their progress.
  void Reset();

  /// Whether the stored path goes on beyond what hints have shown.
  bool HasHint() const { return _lisHintPath.size() + 1 < _level.pathInfo.size(); }
  /// Takes the ball through all that hints have shown.
  void RestoreHintPath();
  /// What the next hint shows, which from now on counts as shown. Empty when there is none.
  Replay HintDataFindPath();
  /// Replaces the stored path. Hints start again from its beginning.
  void SetAnswer(Path path);

 private:
  MoonieLevelData _level;
  std::vector<bool> _painted;
  Cell _latPlayer;
  /// The floor cells, and the painted ones among them.
  int _intAllOnMoveNum = 0, _intWalkNum = 0;
  /// Without the start cell.
  Path _lisHintPath;
};

}  // namespace cabinet::moonie
