#pragma once

#include <optional>

#include "platform/base/vector.h"

namespace cabinet::gfx {

/// An affine map of the plane, with y running down.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform Translation(Vec2 offset) { return {.origin = offset}; }
  static Transform Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
  /// Clockwise. Quarter turns are exact.
  static Transform Rotation(float degrees);

  Vec2 operator()(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
  }
  /// Nothing when the map flattens the plane.
  std::optional<Transform> Inverse() const;
  /// The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  /// How much lengths along each axis grow.
  Vec2 Magnification() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  /// Whether upright rectangles stay upright: no turn but quarter turns.
  bool KeepsUpright() const {
    return (xAxis.y == 0 && yAxis.x == 0) || (xAxis.x == 0 && yAxis.y == 0);
  }
};

}  // namespace cabinet::gfx
