#pragma once

#include <array>
#include <string_view>

#include "platform/geometry/segment.h"

namespace cabinet::weave {

enum class WeaveLineLevelMode {
  NORAML,
  /// A second figure always mirrors the first.
  COPY,
  /// A second figure that begins empty.
  DOUBLE,
};

namespace WeaveLineDefine {

inline constexpr int COLUMN_COUNT = 5, LINE_COUNT = 5;
inline constexpr int POINT_COUNT = COLUMN_COUNT * LINE_COUNT;
inline constexpr int COLOR_COUNT = 5;
/// How many moves one tip forces.
inline constexpr int ONCE_TIP_STEP = 3;
/// The mirrored figure of a `COPY` level.
inline constexpr int COPY_GROUP_INDEX = 1;
/// How many figures there are, by level mode.
inline constexpr std::array DIC_LINE_GROUP_COUNT{1, 2, 2};
inline constexpr std::array<std::string_view, 3> LST_GUIDE_LEVEL{"1_1", "1_2", "5_1"};
inline constexpr char LINE_SHAKE_EFFECT[] = "Prefabs/FX/Curve";
inline constexpr char SOUND_ADD_POINT[] = "Sound/WeaveLine/AddPoint";

}  // namespace WeaveLineDefine

/// Grid points are numbered row by row. In geometry a point is (column, row).
inline geo::Point GetPointColumnAndLine(int point) {
  return {point % WeaveLineDefine::COLUMN_COUNT, point / WeaveLineDefine::COLUMN_COUNT};
}

constexpr int GetPointIndex(int column, int row) {
  return row * WeaveLineDefine::COLUMN_COUNT + column;
}

/// The same column, with the rows upside down.
constexpr int GetMirrorPoint(int point) {
  using namespace WeaveLineDefine;
  return GetPointIndex(point % COLUMN_COUNT, LINE_COUNT - 1 - point / COLUMN_COUNT);
}

/// A segment between two grid points.
struct Line {
  int first = 0, second = 0;

  geo::Segment Segment() const {
    return {GetPointColumnAndLine(first), GetPointColumnAndLine(second)};
  }
  Line Mirrored() const { return {GetMirrorPoint(second), GetMirrorPoint(first)}; }
  bool HasEnd(int point) const { return point == first || point == second; }

  /// The order of the ends does not count.
  bool operator==(const Line& other) const {
    return (first == other.first && second == other.second) ||
           (first == other.second && second == other.first);
  }
};

}  // namespace cabinet::weave
