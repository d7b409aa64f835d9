/*
 * Plain coordinate values that start at zero and compare exactly, without a tolerance.
 */
#pragma once

namespace cabinet {

template <class T>
struct Position2 {
  T x{}, y{};
  bool operator==(const Position2&) const = default;
};

using Position2D = Position2<float>;

struct Position3D {
  float x = 0, y = 0, z = 0;
  bool operator==(const Position3D&) const = default;
};

}  // namespace cabinet
