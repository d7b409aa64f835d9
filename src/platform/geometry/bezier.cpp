/*
 * Evaluates a cubic curve and its derivative by weighting the control points, and sums the
 * derivative's length for the arc length.
 */
#include "platform/geometry/bezier.h"

namespace cabinet::geo {

Point Bezier::PointAt(double t) const {
  const double u = 1 - t;
  return u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * to;
}

Point Bezier::TangentAt(double t) const {
  const double u = 1 - t;
  return 3 * u * u * (control1 - from) + 6 * u * t * (control2 - control1) +
         3 * t * t * (to - control2);
}

double Bezier::Length() const {
  // Simpson's rule over the speed.
  constexpr int STEPS = 32;
  double sum = 0;
  for (int i = 0; i <= STEPS; ++i) {
    // The weights run 1, 4, 2, 4 and so on to 1, which needs an even STEPS. They add up to 96, the
    // divisor below, so a constant speed of 3 gives 3.
    const int weight = i == 0 || i == STEPS ? 1 : i % 2 == 1 ? 4 : 2;
    sum += weight * glm::length(TangentAt(static_cast<double>(i) / STEPS));
  }
  return sum / (3 * STEPS);
}

}  // namespace cabinet::geo
