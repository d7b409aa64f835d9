#pragma once

#include <span>

#include "games/mazes/moonie/rules/moonie_play.h"
#include "platform/base/random.h"

namespace cabinet::moonie {

/// The cells on which the ball can come to rest, and the slides between them.
class SlideGraph {
 public:
  /// The level must outlive it.
  explicit SlideGraph(const MoonieLevelData& level);

  /// The start comes first.
  const std::vector<Cell>& Stops() const { return _stops; }

  /// Whether the ball can get back to the start from every stop, and the slides cross every cell:
  /// then no swipe can ever spoil the level.
  bool IsSafe() const;

  /// Whether so many slides are enough to win.
  bool CanWinIn(int slides) const;

  // These two need a safe level, and give the same result each time.

  /// The mean number of slides taken by a player who sees two slides ahead and otherwise wanders.
  double Difficulty() const;
  /// The shortest win among many by a player who always heads for the nearest bare cell.
  Path Answer() const;

 private:
  struct Slide {
    int from, to;
    MoveDirection direction;
  };

  /// The slides that start at a stop.
  std::span<const Slide> From(int stop) const;
  void Roll(const Slide& slide, auto visit) const;
  bool CanWinFrom(const MooniePlay& play, int stop, int slides) const;
  std::vector<Slide> Play(int foresight, Random& random) const;
  /// The first slide of a shortest way to a bare cell, when that takes at most `foresight` slides.
  const Slide* TowardsPaint(const MooniePlay& play, int stop, int foresight, Random& random) const;

  const MoonieLevelData& _level;
  std::vector<Cell> _stops;
  /// Grouped by the stop at which they start; `_firstSlide` tells where each group begins.
  std::vector<Slide> _slides;
  std::vector<int> _firstSlide;
};

}  // namespace cabinet::moonie
