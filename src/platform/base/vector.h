/*
 * Names the vector types and gives a rectangle whose edges follow one half-open rule, so
 * neighbours that share an edge neither overlap nor both contain a point on it.
 */
#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace cabinet {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

/// An upright rectangle. It holds its least edges but not its greatest.
struct Rect {
  Vec2 position{};
  Vec2 size{};

  // The corners may come in any order: (5, 1) and (2, 3) give position (2, 1) and size (3, 2).
  static Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::abs(b - a)}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, size}; }

  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
  }
  bool Overlaps(const Rect& other) const {
    return position.x < other.Max().x && other.position.x < Max().x && position.y < other.Max().y &&
           other.position.y < Max().y;
  }
  /// Larger by `margin` on every side.
  Rect Grown(float margin) const { return {position - margin, size + 2 * margin}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace cabinet
