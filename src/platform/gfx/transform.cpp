/*
 * Builds rotations, inverts maps and bounds mapped rectangles, working from the two axis vectors.
 */
#include "platform/gfx/transform.h"

#include <cmath>
#include <numbers>

namespace cabinet::gfx {

Transform Transform::Rotation(float degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  // In doubles the cosine of 90 degrees is about 6e-17; snapping it to 0 lets the exact
  // comparisons in `KeepsUpright` hold.
  const auto exact = [](double v) { return std::abs(v) < 1e-6 ? 0.f : static_cast<float>(v); };
  const float cos = exact(std::cos(radians)), sin = exact(std::sin(radians));
  return {{cos, sin}, {-sin, cos}};
}

std::optional<Transform> Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return std::nullopt;
  Transform inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // The inverse's own origin is still zero here, so this applies just its axes.
  inverse.origin = -inverse(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = glm::abs(xAxis * rect.size.x) + glm::abs(yAxis * rect.size.y);
  return Rect::Around((*this)(rect.Center()), size);
}

}  // namespace cabinet::gfx
