/*
 * Measures points against a segment and works out what two segments share. Intersect takes one of
 * three routes: a distance test when the first segment has no length, IntersectParallel for
 * near-parallel pairs, and otherwise solving for the crossing of the two lines.
 */
#include "platform/geometry/segment.h"

#include <algorithm>

namespace cabinet::geo {
namespace {

Intersection At(Point point) { return {Intersection::Kind::POINT, point, point}; }

/// `a` has a length, and `b` is parallel to it or a single point.
Intersection IntersectParallel(const Segment& a, const Segment& b, double threshold) {
  const double length = a.Length();
  // The cross product is the length times the distance of `b.from` from the line, so the limit is
  // scaled up to match.
  if (std::abs(Cross(a.Delta(), b.from - a.from)) > threshold * length) return {};

  const double start = a.Project(b.from), end = a.Project(b.to);
  const double low = std::max(std::min(start, end), 0.0);
  const double high = std::min(std::max(start, end), 1.0);
  const double shared = (high - low) * length;
  if (shared < -threshold) return {};
  // With `a` from (0, 0) to (10, 0) and `b` from (10, 0) to (15, 0), low and high are both 1 and
  // shared is 0: one point.
  if (shared <= threshold) return At(a.PointAt(low));
  return {Intersection::Kind::OVERLAP, a.PointAt(low), a.PointAt(high)};
}

}  // namespace

double Segment::Project(Point point) const {
  const double lengthSquared = DistanceSquared(from, to);
  return lengthSquared > 0 ? glm::dot(point - from, Delta()) / lengthSquared : 0;
}

double Segment::NearestParameter(Point point) const { return std::clamp(Project(point), 0.0, 1.0); }

double Segment::Distance(Point point) const {
  return glm::distance(point, PointAt(NearestParameter(point)));
}

int Segment::Side(Point point, double tolerance) const {
  const double side = Cross(Delta(), point - from);
  return (side > tolerance) - (side < -tolerance);
}

Intersection Intersect(const Segment& a, const Segment& b, double threshold) {
  const double lengthA = a.Length(), lengthB = b.Length();
  if (lengthA == 0) return b.Distance(a.from) <= threshold ? At(a.from) : Intersection{};

  const double cross = Cross(a.Delta(), b.Delta());
  // A second segment without length has a cross product of 0 and goes this way too, which keeps 0
  // out of the divisions below.
  if (std::abs(cross) <= threshold * lengthA * lengthB) return IntersectParallel(a, b, threshold);

  const auto isWithin = [&](double t, double length) {
    // Times the length, the overshoot becomes a distance, so the slack is equally wide on short
    // and long segments.
    return t * length >= -threshold && (t - 1) * length <= threshold;
  };
  const double alongA = Cross(b.from - a.from, b.Delta()) / cross;
  const double alongB = Cross(b.from - a.from, a.Delta()) / cross;
  if (!isWithin(alongA, lengthA) || !isWithin(alongB, lengthB)) return {};
  return At(a.PointAt(alongA));
}

}  // namespace cabinet::geo
