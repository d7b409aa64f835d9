/*
 * Turns a list of points into motion along them. `SmoothPath` makes a denser list that curves
 * through the points, while `TweenPath` walks a list by distance, so unevenly spaced points do not
 * change the pace. For curved motion, the samples of the first go into the second.
 */
#include "platform/tween/path.h"

#include <algorithm>

namespace cabinet {
namespace {

// Runs from `b` at `t` 0 to `c` at 1; `a` and `d` only shape the bend.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const Vec3 cubic = 3.f * (b - c) + d - a;
  const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d;
  return b + 0.5f * t * (c - a + t * (square + t * cubic));
}

Vec3 PointAtDistance(const std::vector<Vec3>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // An ease that undershoots gives a negative distance, which extends the first stretch
    // backwards; the length check then keeps coinciding points from dividing by zero.
    if (length > 0 && distance < length) return Lerp(points[i - 1], points[i], distance / length);
    distance -= length;
  }
  return points.back();
}

}  // namespace

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int smooth) {
  const int count = static_cast<int>(points.size());
  if (count < 2) return points;
  std::vector<Vec3> knots{2.f * points[0] - points[1]};
  knots.insert(knots.end(), points.begin(), points.end());
  knots.push_back(2.f * points[count - 1] - points[count - 2]);

  const int steps = count * std::max(smooth, 1);
  std::vector<Vec3> samples;
  for (int step = 0; step <= steps; ++step) {
    const float along = static_cast<float>(step) * (count - 1) / steps;
    // The last step lands on the last point, where no stretch begins: with 3 points `along` is 2,
    // so `i` stays 1 and `t` becomes 1.
    const int i = std::min(static_cast<int>(along), count - 2);
    samples.push_back(CatmullRom(knots[i], knots[i + 1], knots[i + 2], knots[i + 3], along - i));
  }
  return samples;
}

Tween* TweenPath(TweenTarget target, std::vector<Vec3> points, float duration,
                 Delegate<void(Vec3)> set) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return TweenValue(std::move(target), 0.f, length, duration,
                    [set, points = std::move(points)](float distance) {
                      set(PointAtDistance(points, distance));
                    });
}

}  // namespace cabinet
