#pragma once

#include <cstddef>
#include <vector>

#include "platform/geometry/segment.h"

namespace cabinet::geo {

/// Corners in order, the last joined back to the first. It may be concave. "Clockwise" means as
/// seen on the screen, with y growing downwards.
struct Polygon {
  std::vector<Point> vertices;

  /// The edge from a corner to the next one.
  Segment Edge(std::size_t corner) const;
  /// All zero for a polygon without corners.
  Box Bounds() const;
  /// Positive when the corners run clockwise.
  double SignedArea() const;

  Polygon Translated(Point offset) const;
  /// Every edge moved sideways by `distance`, with mitred corners. A positive distance grows a
  /// clockwise polygon.
  Polygon Offset(double distance) const;
  /// Every corner moved by `distance` along the mean of its two edges' normals, to the same side as
  /// `Offset`. Sharp corners grow no spikes.
  Polygon OffsetCorners(double distance) const;

  /// Whether the boundary winds around the point. A point on the boundary may go either way.
  bool Contains(Point point) const;
  /// Whether the other lies inside without touching the boundary.
  bool Contains(const Polygon& other) const;
  /// Whether the two boundaries share a point. One polygon wholly inside the other does not count.
  bool Intersects(const Polygon& other) const;

  bool operator==(const Polygon&) const = default;
};

}  // namespace cabinet::geo
