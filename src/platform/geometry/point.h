#pragma once

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace cabinet::geo {

/// A point or a direction in the plane.
using Point = glm::dvec2;

/// The signed area of the parallelogram of two directions; zero when they are parallel.
constexpr double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

inline double DistanceSquared(Point a, Point b) { return glm::dot(a - b, a - b); }

/// Whether the points differ by at most `tolerance` on each axis.
inline bool NearlyEqual(Point a, Point b, double tolerance = 1e-6) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

/// An upright box that holds all four of its edges.
struct Box {
  Point min{}, max{};

  Point Size() const { return max - min; }
  Point Center() const { return (min + max) / 2.0; }
  /// Whether the boxes share at least a point.
  bool Meets(const Box& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
};

}  // namespace cabinet::geo
