/*
 * Builds the point layouts from which figures are drafted. Tables of row counts and ring radii
 * become points around the origin, which are scaled to the board and dropped when too close
 * together. Each surviving set is then tried against a range of symmetry groups, and every group
 * that fits gives a layout of its own. The mappings refer to points by index, so the order of the
 * points must stay the same from the first step to the last.
 */
#include "games/figures/layout.h"

#include <algorithm>
#include <numbers>

#include "platform/geometry/polygon.h"

namespace cabinet::figures {
namespace {

using geo::Point;
using Points = std::vector<Point>;

constexpr double MIN_POINT_DISTANCE = 0.95;
// The height of a triangle with unit sides, so points half a unit aside in the next row are also
// one unit away.
constexpr double ROW_HEIGHT = std::numbers::sqrt3 / 2;

// Turns anticlockwise about the origin, as y points upwards.
Point Turned(Point point, double turns) {
  const double angle = 2 * std::numbers::pi * turns;
  return point * std::cos(angle) + Point(-point.y, point.x) * std::sin(angle);
}

/// The turns by a `fold`th, with or without the mirror in the upright axis. Nothing when the points
/// lack that symmetry.
std::optional<std::vector<Mapping>> GroupOf(const Points& points, int fold, bool withMirrors) {
  std::vector<Mapping> group;
  // The identity comes out first, at i = 0. Orbits counts on that, taking the first chain of an
  // orbit for the link it was offered.
  for (int i = 0; i < (withMirrors ? 2 : 1) * fold; ++i) {
    Mapping& mapping = group.emplace_back(Mapping{.mirrors = i >= fold});
    for (Point point : points) {
      // The mirror comes before the turn. For mirrors i / fold is one or more, and the extra whole
      // turn changes nothing.
      const Point image = Turned({mapping.mirrors ? -point.x : point.x, point.y}, 1.0 * i / fold);
      const auto found =
          std::ranges::find_if(points, [&](Point p) { return geo::NearlyEqual(p, image); });
      if (found == points.end()) return std::nullopt;
      mapping.image.push_back(static_cast<int>(found - points.begin()));
    }
  }
  return group;
}

bool IsCramped(const Points& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (glm::distance(points[i], points[j]) < MIN_POINT_DISTANCE) return true;
    }
  }
  return false;
}

void AddVariants(std::vector<Layout>& layouts, const Points& points,
                 const std::vector<int>& bends) {
  const Point room = 2.0 * HALF_BOARD / geo::Polygon{points}.Bounds().Size();
  Points fitted = points;
  // Scaling about the origin, without centring, keeps it the centre of the turns and mirrors.
  for (Point& point : fitted) point = Rounded(point * std::min(room.x, room.y));
  // Measured after scaling, in level units. Eight points on a ring of 0.45 inside one of 1 are
  // scaled by 2.5 and end up about 0.86 apart, so that layout is dropped.
  if (IsCramped(fitted)) return;

  // A three by three square passes for folds 1, 2 and 4 with mirrors and for 4 without, which
  // makes four layouts of the same points.
  for (int fold = 1; fold <= 8; ++fold) {
    for (bool withMirrors : {true, false}) {
      // Half a turn alone hardly reads as a symmetry.
      if (!withMirrors && fold < 3) continue;
      if (auto group = GroupOf(points, fold, withMirrors))
        layouts.push_back({fitted, *group, bends});
    }
  }
}

/// Centred rows with that many points each, one unit apart.
Points Rows(const std::vector<int>& counts, double rowHeight) {
  Points points;
  for (int row = 0; row < std::ssize(counts); ++row) {
    const double y = (static_cast<double>(counts.size() - 1) / 2 - row) * rowHeight;
    for (int i = 0; i < counts[row]; ++i) points.emplace_back(i - (counts[row] - 1) / 2.0, y);
  }
  return points;
}

struct Ring {
  double radius;
  /// Half a step round from the top.
  bool isStaggered;
};

Points Rings(int fold, const std::vector<Ring>& rings, bool hasCentre) {
  Points points(hasCentre ? 1 : 0, Point());
  for (const auto& [radius, isStaggered] : rings) {
    for (int i = 0; i < fold; ++i)
      points.push_back(Turned({0, radius}, (i + isStaggered / 2.0) / fold));
  }
  return points;
}

// Orbits marks points in a 64-bit mask, so no layout may have more than 64 of them.
void AddLattices(std::vector<Layout>& layouts) {
  const std::vector<std::vector<int>> square = {
      {3, 3, 3},       {1, 3, 3},       {1, 3, 3, 1},       {3, 3, 3, 3},       {2, 4, 4, 2},
      {4, 4, 4, 4},    {1, 3, 5, 3, 1}, {1, 3, 5, 5, 3},    {3, 5, 5, 5, 3},    {5, 5, 5, 5, 5},
      {4, 4, 4, 4, 4}, {2, 4, 4, 4, 2}, {1, 3, 5, 5, 3, 1}, {5, 5, 5, 5, 5, 5}, {2, 4, 6, 6, 4, 2}};
  const std::vector<std::vector<int>> triangular = {{1, 2, 3},
                                                    {2, 3, 2},
                                                    {1, 2, 3, 2, 1},
                                                    {1, 2, 3, 4},
                                                    {3, 4, 3, 2},
                                                    {2, 3, 4, 3, 2},
                                                    {1, 4, 3, 4, 1},
                                                    {3, 2, 3, 2, 3},
                                                    {3, 4, 5, 4, 3},
                                                    {4, 3, 4, 3, 4},
                                                    {1, 2, 3, 4, 3},
                                                    {4, 5, 4, 5, 4},
                                                    {2, 3, 4, 5, 4, 3},
                                                    {3, 4, 5, 6, 5, 4, 3},
                                                    {1, 4, 5, 4, 5, 4, 1}};
  for (const auto& counts : square) AddVariants(layouts, Rows(counts, 1), {45, 90});
  for (const auto& counts : triangular) AddVariants(layouts, Rows(counts, ROW_HEIGHT), {30, 60});
  // Squares that stand on a corner.
  for (const auto& counts : std::vector<std::vector<int>>{{2, 1, 2},
                                                          {2, 3, 2, 3, 2},
                                                          {3, 2, 3, 2, 3},
                                                          {1, 2, 3, 2, 3, 2, 1},
                                                          {3, 4, 3, 4, 3, 4, 3}}) {
    // Neighbours lie half a unit across and half a unit down, on the diagonals.
    AddVariants(layouts, Rows(counts, 0.5), {45, 90});
  }
}

void AddRings(std::vector<Layout>& layouts) {
  const std::vector<std::vector<Ring>> patterns = {{{1, false}},
                                                   {{1, false}, {0.52, true}},
                                                   {{1, false}, {0.5, false}},
                                                   {{1, false}, {0.382, true}},
                                                   {{1, false}, {0.9, true}, {0.45, false}},
                                                   {{1, false}, {0.75, true}, {0.42, false}},
                                                   {{1, false}, {1, true}, {0.55, true}}};
  for (int fold = 3; fold <= 8; ++fold) {
    for (const auto& rings : patterns) {
      for (bool hasCentre : {false, true}) {
        // An arc between neighbours on a ring follows the ring when it bends by half the angle
        // between them: 60 degrees for three points, 45 for four.
        AddVariants(layouts, Rings(fold, rings, hasCentre), {180 / fold, 65});
      }
    }
  }
}

}  // namespace

Link Mapping::operator()(const Link& link) const {
  // A mirror swaps left and right, so the bend changes sign. Passes and arrow fall back to their
  // defaults.
  const Link mapped{image[link.a], image[link.b], mirrors ? -link.bend : link.bend};
  // One order of ends lets equal links compare equal. A mirror that swaps the ends of 0 to 1 with
  // bend 45 gives 1 to 0 with -45, which reverses to the same link.
  return mapped.a < mapped.b ? mapped : mapped.Reversed();
}

std::vector<Layout> MakeLayouts() {
  std::vector<Layout> layouts;
  AddLattices(layouts);
  AddRings(layouts);
  return layouts;
}

}  // namespace cabinet::figures
