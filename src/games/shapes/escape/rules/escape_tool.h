#pragma once

#include <string>
#include <vector>

#include "games/shapes/escape/rules/escape_map.h"

namespace cabinet::escape {

/// For each cell, the number of the block that covers it, or `EMPTY`.
using MapInfo = std::vector<int>;
inline constexpr int EMPTY = -1;

/// One drag of one block.
struct SolveStep {
  int escaperIndex = 0;
  int moveStepCnt = 0;
  EscapeDirection direction = EscapeDirection::None;

  bool operator==(const SolveStep&) const = default;
};

namespace EscapeTool {

/// Counted from 1.
struct RowCol {
  int row, col;
};

RowCol GetRowCol(int index, int width);
int GetIndex(int row, int col, int width);
/// The opposite one.
EscapeDirection GetMutexDirection(EscapeDirection direction);
/// What the step adds to the index of each of its block's cells.
int GetShift(const SolveStep& step, int width);

/// The table of the level's start.
MapInfo GetStartMapInfo(const EscapeMap& map);
/// A text that two tables share exactly when every block is in the same place.
std::string GetMapKey(const MapInfo& mapInfo);
/// Whether no other block stands between that one and the exit, or on the exit.
bool CanEscape(const MapInfo& mapInfo, int escaperIndex, const EscapeMap& map);

}  // namespace EscapeTool
}  // namespace cabinet::escape
