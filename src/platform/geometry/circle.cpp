/*
 * Finds where two circles cross from the foot of their common chord on the line through the
 * centres.
 */
#include "platform/geometry/circle.h"

namespace cabinet::geo {

std::vector<Point> Intersect(const Circle& a, const Circle& b) {
  constexpr double TOLERANCE = 1e-8;
  const double distance = glm::distance(a.center, b.center);
  if (distance <= TOLERANCE) return {};

  const Point axis = (b.center - a.center) / distance;
  // Radii of 5 with centres 6 apart give 36 / 12 = 3, and so a height of 4 on either side.
  const double along =
      (distance * distance + a.radius * a.radius - b.radius * b.radius) / (2 * distance);
  const Point foot = a.center + along * axis;
  const double heightSquared = a.radius * a.radius - along * along;
  // Negative when the rims are too far apart or one circle lies inside the other.
  if (heightSquared < -TOLERANCE) return {};
  if (heightSquared <= TOLERANCE) return {foot};

  const Point across = std::sqrt(heightSquared) * Point(-axis.y, axis.x);
  return {foot - across, foot + across};
}

}  // namespace cabinet::geo
