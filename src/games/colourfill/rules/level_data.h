#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/vector.h"

namespace cabinet::colorfill {

/// `NONE` is a blocked cell in a level, and an empty one in play.
enum class ColorType { BLACK, BLUE, CYAN, GREEN1, GREEN, ORANGE, PINK, PURPLE, RED, YELLOW, NONE };

/// A bent arrow is named by the side that a path enters through, then the way that it leaves.
enum class ArrowType {
  UP,
  DOWN,
  RIGHT,
  LEFT,
  DOWN_LEFT,
  DOWN_RIGHT,
  LEFT_DOWN,
  LEFT_UP,
  RIGHT_DOWN,
  RIGHT_UP,
  UP_LEFT,
  UP_RIGHT,
};

/// One cell of the answer.
struct Grid {
  int idx = 0;
  ColorType colorType = ColorType::NONE;
  /// Its place along its colour's path, from 0.
  int pt = 0;
  bool operator==(const Grid&) const = default;
};

struct Arrow {
  int idx = 0;
  ArrowType dir = ArrowType::UP;
  bool operator==(const Arrow&) const = default;
};

/// A step of a tutorial.
struct ColorFillGuideStruct {
  ColorType guideColor = ColorType::NONE;
  /// The play frame's transition that shows how to draw the colour.
  std::string guideTranslation;
  bool operator==(const ColorFillGuideStruct&) const = default;
};

/// A list that a level may lack. Only those that it has are written back.
template <class T>
using LevelList = std::optional<std::vector<T>>;

/// The list's entries; none for a missing list.
template <class T>
std::span<const T> Listed(const LevelList<T>& list) {
  return list ? std::span<const T>(*list) : std::span<const T>();
}
inline bool IsListed(const LevelList<int>& list, int index) {
  return list && std::ranges::find(*list, index) != list->end();
}

/// Cell indexes, from a colour's start on.
using CellPath = std::vector<int>;

/// A level of colour fill or of fill-in-one-line. Cells are numbered row by row from the top left.
struct LevelData {
  /// The mode counted from 1, and the level's number in it.
  int level = 0, stage = 0;
  int maxCol = 0, maxRow = 0;
  std::vector<Grid> lstGridData;
  /// The blocked cells.
  LevelList<int> lstUnusePoint;
  LevelList<int> lstKeys, lstLocks;
  LevelList<Arrow> lstArrowList;
  LevelList<int> lstLimitNumList;
  LevelList<ColorFillGuideStruct> lstGuide;

  IVec2 Size() const { return {maxCol, maxRow}; }
  /// Column and row.
  IVec2 Place(int index) const { return {index % maxCol, index / maxCol}; }

  bool IsKeyGrid(int index) const { return IsListed(lstKeys, index); }
  bool IsLockGrid(int index) const { return IsListed(lstLocks, index); }
  bool IsLimitNumGrid(int index) const { return IsListed(lstLimitNumList, index); }
  /// Of several arrows in one cell, the last counts.
  std::optional<ArrowType> ArrowAt(int index) const;

  /// Each colour's path, in the order in which colours first occur. That of `NONE` is the last
  /// blocked cell alone. Throws a `DataError` when a path has a gap or a repeat.
  OrderedMap<ColorType, CellPath> Answer() const;

  bool operator==(const LevelData&) const = default;
};

/// The steps along rows and columns between two places.
inline int StepsBetween(IVec2 a, IVec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

/// Reads a level, but for its `level` and `stage`. Gives nothing, after logging why, when the text
/// is not a board whose open cells all lie on unbroken paths.
std::optional<LevelData> ParseLevel(std::string_view text);
std::string ToText(const LevelData& level);

}  // namespace cabinet::colorfill
