#pragma once

#include "games/figures/orbits.h"

namespace cabinet::figures {

/// Both ends included.
struct Span {
  int min = 0, max = min;

  int Draw(Random& random) const { return random.Range(min, max + 1); }
};

/// What a figure is to be like.
struct Style {
  /// The length of its trail.
  Span passes;
  Span arrows;
  /// Groups of double links, each symmetric in itself.
  Span doubles;
  Span dynamicArrows;
  double twinChance = 0;
};

/// Drafts symmetric figures that can be drawn in one stroke, by taking whole orbits of links until
/// at most two points are left with an odd number of them.
class Drafter {
 public:
  explicit Drafter(Lines lines);

  /// A figure with its trail and arrows, or nothing when this attempt fails, as most do.
  std::optional<Figure> Draft(const Style& style, Random& random);

 private:
  Lines _lines;
  std::vector<Orbits> _layouts;
};

}  // namespace cabinet::figures
