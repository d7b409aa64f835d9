#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cabinet::escape {

enum class MoveDirection { Vertical = 3, Horizontal = 12 };
enum class EscapeDirection { None, Up, Left, Right, Down };

/// One block of a level.
struct EscapeCell {
  /// Its number, unique in the level.
  int idx = 0;
  MoveDirection direction = MoveDirection::Horizontal;
  /// The cells that it starts on, rising.
  std::vector<int> data;
  /// Whether it is the marked block, which has to leave.
  bool escape = false;
  bool isFixed = false;
};

/// A level. Cells are numbered row by row, from 0 at the top left.
struct EscapeMap {
  /// What the hint search's compact positions can hold.
  static constexpr int MAX_CELLS = 128, MAX_BLOCKS = 32;

  int width = 0, height = 0;
  /// The exit cell, in the marked block's line.
  int mapOut = 0;
  /// The fewest drags that win, the last one included.
  int minMove = 0;
  std::vector<EscapeCell> cellData;

  /// From a cell to the next one along the axis.
  int Stride(MoveDirection axis) const { return axis == MoveDirection::Horizontal ? 1 : width; }
  /// The whole row or column through a cell, rising.
  std::vector<int> Line(int cell, MoveDirection axis) const;
  const EscapeCell& Marked() const;
  std::string ToJson() const;
};

/// Gives nothing, after logging why, when the text is not a level.
std::optional<EscapeMap> ParseEscapeMap(std::string_view text);

}  // namespace cabinet::escape
