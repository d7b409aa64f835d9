#pragma once

#include "platform/geometry/point.h"

namespace cabinet::geo {

/// A cubic Bezier curve. Its parameter runs from 0 at `from` to 1 at `to`.
struct Bezier {
  Point from{}, control1{}, control2{}, to{};

  Point PointAt(double t) const;
  /// The derivative, which is not of unit length.
  Point TangentAt(double t) const;
  /// The arc length, integrated numerically.
  double Length() const;
};

}  // namespace cabinet::geo
