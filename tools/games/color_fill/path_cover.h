#pragma once

#include "games/color_fill/outline.h"

namespace cabinet::colorfill {

/// A given number of paths that cover a board, none very short or long, and few of them running
/// alongside themselves: such a path could be drawn through the same cells in several ways.
class PathCover {
 public:
  /// Nothing when it found none in good time. The outline must outlive the cover.
  static std::optional<PathCover> Draw(const Outline& outline, int count, Random& random);
  /// A cover that differs by a few moves.
  PathCover Varied(Random& random) const;

  const Paths& GetPaths() const { return _paths; }

 private:
  PathCover(const Outline& outline, int count);

  /// Lets one path's end take over part of a neighbouring path, and keeps that unless it is worse.
  void TryMove(Random& random);
  int Flaws(const CellPath& path) const;
  bool IsGood() const;

  const Outline* _outline;
  int _count, _shortest, _longest;
  Paths _paths;
};

}  // namespace cabinet::colorfill
