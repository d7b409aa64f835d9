#pragma once

#include <cmath>

#include "platform/base/vector.h"

namespace cabinet::Vector2Extension {

/// Whether neither coordinate differs by more than `epsilon`.
inline bool EpsilonEquals(Vec2 vector2, Vec2 other, float epsilon) {
  return std::abs(vector2.x - other.x) <= epsilon && std::abs(vector2.y - other.y) <= epsilon;
}

}  // namespace cabinet::Vector2Extension
