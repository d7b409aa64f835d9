#pragma once

#include <optional>
#include <vector>

#include "platform/base/random.h"
#include "platform/geometry/bezier.h"

/// Figures that can be drawn in one stroke: what the one-line and curve level makers share. They
/// are in level units, y upwards.
namespace cabinet::figures {

/// The room that a figure has on the play screen, from its middle.
inline constexpr geo::Point HALF_BOARD{2.5, 2.8};

enum class Arrow { NONE, FIXED, DYNAMIC };

/// A straight or circular stretch between two points. An arrow on it is listed from `a` to `b`.
struct Link {
  int a = 0, b = 0;
  /// The degrees by which it leaves `a` to the left of the straight line.
  int bend = 0;
  int passes = 1;
  Arrow arrow = Arrow::NONE;

  Link Reversed() const { return {b, a, -bend, passes, arrow}; }
  bool operator==(const Link&) const = default;
};

/// One pass along a link.
struct Pass {
  int link = 0;
  bool isReverse = false;
};

struct Figure {
  std::vector<geo::Point> points;
  std::vector<Link> links;
  /// Two points or none. Arriving at one continues from the other.
  std::vector<int> twins;
  /// One way to draw it.
  std::vector<Pass> trail;
  double beauty = 0;

  int From(Pass pass) const { return pass.isReverse ? links[pass.link].b : links[pass.link].a; }
  int To(Pass pass) const { return From({pass.link, !pass.isReverse}); }
  /// Where the stroke goes on from after arriving at a point.
  int After(int point) const;
  /// Exchanges a link's ends, keeping the trail as it runs.
  void Reverse(int link);
};

geo::Bezier ArcOf(const std::vector<geo::Point>& points, const Link& link);

/// To three decimals, which is what level texts hold.
geo::Point Rounded(geo::Point point);

/// Centres the figure and scales it to fill the board. Gives the scale.
double FitToBoard(Figure& figure);

/// A corner of a figure drawn by hand, and how the stroke comes to it.
struct Step {
  double x, y;
  int bend = 0;
  Arrow arrow = Arrow::NONE;
  /// Comes by a jump from the step before, whose twin it is.
  bool isJump = false;
};

/// The figure that a stroke through the steps draws. A stretch drawn twice is a double link.
Figure Sketch(const std::vector<Step>& steps);

/// Finds the figure a trail by trial and error. Gives false when that fails.
bool FindTrail(Figure& figure, Random& random);

/// Puts up to `count` arrows on links, such that the trail still wins. Gives how many it put.
int AddArrows(Figure& figure, Arrow arrow, int count, Random& random);

}  // namespace cabinet::figures
