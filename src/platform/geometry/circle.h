#pragma once

#include <vector>

#include "platform/geometry/point.h"

namespace cabinet::geo {

struct Circle {
  Point center{};
  double radius = 0;
};

/// Where the two rims meet: two points, one when they touch, or none. Circles with the same centre
/// give none.
std::vector<Point> Intersect(const Circle& a, const Circle& b);

}  // namespace cabinet::geo
