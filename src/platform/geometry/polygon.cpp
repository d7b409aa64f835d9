/*
 * Treats polygons as closed rings of corners, where the last edge leads back to the first corner.
 * Area, offsets and the point test walk the edges that Edge builds; both offsets share
 * MoveCorners, and the tests between polygons combine the point test with edge crossings behind a
 * check of the bounds.
 */
#include "platform/geometry/polygon.h"

#include <algorithm>
#include <glm/common.hpp>

namespace cabinet::geo {
namespace {

constexpr double TINY = 1e-9;

Point UnitOrZero(Point direction) {
  const double length = glm::length(direction);
  return length > TINY ? direction / length : Point();
}

// An edge along (1, 0) gets (0, -1), which points outwards when a simple polygon's SignedArea is
// positive.
Point Normal(const Segment& edge) { return UnitOrZero({edge.Delta().y, -edge.Delta().x}); }

/// Moves each corner by what `shift` makes of the normals of the edges before and after it.
Polygon MoveCorners(const Polygon& polygon, auto shift) {
  Polygon moved = polygon;
  const std::size_t count = polygon.vertices.size();
  for (std::size_t i = 0; i < count; ++i) {
    moved.vertices[i] +=
        shift(Normal(polygon.Edge((i + count - 1) % count)), Normal(polygon.Edge(i)));
  }
  return moved;
}

}  // namespace

Segment Polygon::Edge(std::size_t corner) const {
  return {vertices[corner], vertices[(corner + 1) % vertices.size()]};
}

Box Polygon::Bounds() const {
  if (vertices.empty()) return {};
  Box box{vertices[0], vertices[0]};
  for (const Point& vertex : vertices) box = {glm::min(box.min, vertex), glm::max(box.max, vertex)};
  return box;
}

double Polygon::SignedArea() const {
  double twice = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) twice += Cross(Edge(i).from, Edge(i).to);
  return twice / 2;
}

Polygon Polygon::Translated(Point offset) const {
  Polygon moved = *this;
  for (Point& vertex : moved.vertices) vertex += offset;
  return moved;
}

Polygon Polygon::Offset(double distance) const {
  return MoveCorners(*this, [&](Point before, Point after) {
    // Edges that double back on each other have no mitre.
    const double spread = 1 + glm::dot(before, after);
    // At a right angle the spread is 1, so normals (0, -1) and (1, 0) shift the corner by (1, -1)
    // times the distance, and both edges move by the full distance.
    return distance * (spread > TINY ? (before + after) / spread : after);
  });
}

Polygon Polygon::OffsetCorners(double distance) const {
  return MoveCorners(
      *this, [&](Point before, Point after) { return distance * UnitOrZero(before + after); });
}

bool Polygon::Contains(Point point) const {
  int winding = 0;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Segment edge = Edge(i);
    // A corner level with the point falls on the same side for both its edges, so a crossing there
    // counts once and level edges never count.
    const bool startsAbove = edge.from.y <= point.y, endsAbove = edge.to.y <= point.y;
    const int side = edge.Side(point, 0);
    if (startsAbove && !endsAbove && side > 0) ++winding;
    if (!startsAbove && endsAbove && side < 0) --winding;
  }
  return winding != 0;
}

bool Polygon::Contains(const Polygon& other) const {
  // Corners alone don't settle it, since a notch can cut an edge between two inside corners. An
  // empty polygon counts as contained.
  return std::ranges::all_of(other.vertices, [&](Point corner) { return Contains(corner); }) &&
         !Intersects(other);
}

// Compares outlines only, so a polygon wholly inside the other without touching it gives false.
bool Polygon::Intersects(const Polygon& other) const {
  if (!Bounds().Meets(other.Bounds())) return false;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    for (std::size_t j = 0; j < other.vertices.size(); ++j) {
      if (Intersect(Edge(i), other.Edge(j))) return true;
    }
  }
  return false;
}

}  // namespace cabinet::geo
