#pragma once

#include "platform/geometry/point.h"

namespace cabinet::geo {

/// The straight stretch between two points. Its parameter runs from 0 at `from` to 1 at `to`.
struct Segment {
  Point from{}, to{};

  Point Delta() const { return to - from; }
  double Length() const { return glm::length(Delta()); }
  Point PointAt(double t) const { return from + t * Delta(); }

  /// The parameter of the point's foot on the endless line; 0 when the segment has no length.
  double Project(Point point) const;
  /// The parameter of the segment's nearest place to the point.
  double NearestParameter(Point point) const;
  double Distance(Point point) const;

  /// The sign of `Cross(Delta(), point - from)`, or 0 when that is within the tolerance.
  int Side(Point point, double tolerance = 1e-6) const;

  bool operator==(const Segment&) const = default;
};

/// What two segments have in common.
struct Intersection {
  enum class Kind { NONE, POINT, OVERLAP };

  Kind kind = Kind::NONE;
  /// The ends of the overlap, or the one point twice.
  Point first{}, last{};

  explicit operator bool() const { return kind != Kind::NONE; }
};

/// Segments that only touch meet in that point. They count as parallel when the sine of the angle
/// between them is at most `threshold`, which is also the widest gap that counts as touching.
Intersection Intersect(const Segment& a, const Segment& b, double threshold = 1e-8);

}  // namespace cabinet::geo
