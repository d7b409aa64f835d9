/*
 * Checks segments, curves, circles and polygons against results that can be worked out by hand.
 * The shapes are chosen for their edge cases: touching ends, shared lines, tangent rims, a
 * straight corner and a notch. Exact comparison is used where the numbers allow it, and a
 * tolerance where a curve or a root is involved.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/geometry/bezier.h"
#include "platform/geometry/circle.h"
#include "platform/geometry/polygon.h"

namespace cabinet::geo {
namespace {

// A square of side 4 without its lower right quarter, so its area is 16 - 4 = 12. The vertex at
// (1, 0) lies on a straight side and turns no corner.
const Polygon ELL{{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {0, 4}}};

Polygon Square(Point at, double side) {
  return Polygon{{{0, 0}, {side, 0}, {side, side}, {0, side}}}.Translated(at);
}

TEST(Segment, IntersectionTellsPointsFromOverlaps) {
  using enum Intersection::Kind;
  struct Case {
    const char* name;
    Segment other;
    Intersection expected;
  };
  const Segment diagonal{{0, 0}, {4, 4}};
  // A single point is given as both first and last. An overlap is listed along the diagonal, from
  // (3, 3) to (4, 4), even where the other segment runs backwards.
  for (const auto& [name, other, expected] :
       std::vector<Case>{{"crossing", {{0, 4}, {4, 0}}, {POINT, {2, 2}, {2, 2}}},
                         {"ending on it", {{1, 1}, {3, 0}}, {POINT, {1, 1}, {1, 1}}},
                         {"stopping short", {{3, 0}, {2, 1}}, {}},
                         {"passing its end", {{4, 6}, {6, 4}}, {}},
                         {"parallel", {{1, 0}, {5, 4}}, {}},
                         {"in line, apart", {{5, 5}, {6, 6}}, {}},
                         {"in line, end to end", {{6, 6}, {4, 4}}, {POINT, {4, 4}, {4, 4}}},
                         {"overlapping backwards", {{6, 6}, {3, 3}}, {OVERLAP, {3, 3}, {4, 4}}},
                         {"a dot on it", {{3, 3}, {3, 3}}, {POINT, {3, 3}, {3, 3}}},
                         {"a dot beside it", {{3, 2}, {3, 2}}, {}}}) {
    SCOPED_TRACE(name);
    const Intersection found = Intersect(diagonal, other);
    EXPECT_EQ(found.kind, expected.kind);
    EXPECT_TRUE(NearlyEqual(found.first, expected.first) && NearlyEqual(found.last, expected.last));
    // Swapped round, only the kind has to agree; the order of the ends is left open.
    EXPECT_EQ(Intersect(other, diagonal).kind, expected.kind);
  }
}

TEST(Bezier, FollowsAQuarterCircle) {
  // The usual handle length for a quarter of a unit circle, 4/3 · (√2 - 1). The curve only comes
  // close to the circle, hence the tolerance of 1e-3; at its middle, symmetry makes the tangent
  // square to the radius.
  const double handle = 0.5522847498;
  const Bezier arc{{1, 0}, {1, handle}, {handle, 1}, {0, 1}};
  EXPECT_NEAR(arc.Length(), std::numbers::pi / 2, 1e-3);
  EXPECT_NEAR(glm::length(arc.PointAt(0.3)), 1, 1e-3);
  EXPECT_NEAR(glm::dot(arc.PointAt(0.5), arc.TangentAt(0.5)), 0, 1e-9);
}

TEST(Circle, RimsMeetTwiceOnceOrNever) {
  const Circle circle{{0, 0}, 5};
  // Equal rims 8 apart cross halfway at x = 4, where 3-4-5 gives y = ±3. With centres 7 = 5 + 2
  // apart they only touch.
  EXPECT_EQ(Intersect(circle, {{8, 0}, 5}), (std::vector<Point>{{4, -3}, {4, 3}}));
  EXPECT_EQ(Intersect(circle, {{0, 7}, 2}), (std::vector<Point>{{0, 5}}));
  // Too far apart, one inside the other, and the same circle twice, whose endless common points
  // count as none.
  for (const Circle& other : {Circle{{9, 0}, 3}, {{1, 0}, 1}, circle}) {
    EXPECT_TRUE(Intersect(circle, other).empty());
  }
}

TEST(Polygon, OffsetMitresOuterInnerAndStraightCorners) {
  const Polygon shrunk{
      {{.5, .5}, {1, .5}, {1.5, .5}, {1.5, 2.5}, {3.5, 2.5}, {3.5, 3.5}, {.5, 3.5}}};
  EXPECT_EQ(ELL.Offset(-0.5), shrunk);
  EXPECT_EQ(ELL.SignedArea(), 12);
  // Here the distance is measured along the corner's diagonal: √2 moves a right angle by 1 on each
  // axis.
  EXPECT_TRUE(NearlyEqual(ELL.OffsetCorners(std::sqrt(2)).vertices[0], {-1, -1}));
}

TEST(Polygon, ContainsOnlyWhatStaysClearOfItsBoundary) {
  EXPECT_TRUE(ELL.Contains(Square({.5, 1.5}, 1)));
  EXPECT_FALSE(ELL.Contains(Square({0, 1}, 1))) << "touching";
  EXPECT_FALSE(ELL.Contains(Square({2.5, .5}, 1))) << "in the notch";
  // All three corners lie inside, but the side from (1.5, 0.5) to (3.5, 2.5) passes through the
  // notch.
  EXPECT_FALSE(ELL.Contains(Polygon{{{1.5, .5}, {3.5, 2.5}, {1, 3}}})) << "across the notch";
}

}  // namespace
}  // namespace cabinet::geo
