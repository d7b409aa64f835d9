/*
 * Converts between cell indices, rows and columns, and shifts, and reads or builds tables of
 * cells. Indices run row by row from 0 while rows and columns count from 1, so the conversions add
 * or take away that one. GetStartMapInfo builds the kind of table that GetMapKey and CanEscape
 * read.
 */
#include "games/shapes/escape/rules/escape_tool.h"

#include <fmt/format.h>

#include <algorithm>

namespace cabinet::escape::EscapeTool {

using enum EscapeDirection;

RowCol GetRowCol(int index, int width) { return {index / width + 1, index % width + 1}; }

int GetIndex(int row, int col, int width) { return (row - 1) * width + col - 1; }

EscapeDirection GetMutexDirection(EscapeDirection direction) {
  // Indexed by the enum's values in the order None, Up, Left, Right, Down, which the table in
  // GetShift relies on too.
  static constexpr EscapeDirection OPPOSITES[] = {None, Down, Right, Left, Up};
  return OPPOSITES[static_cast<int>(direction)];
}

int GetShift(const SolveStep& step, int width) {
  // On a board 6 wide, two cells up give 2 * -6 = -12.
  const int shifts[] = {0, -width, -1, 1, width};
  return step.moveStepCnt * shifts[static_cast<int>(step.direction)];
}

MapInfo GetStartMapInfo(const EscapeMap& map) {
  MapInfo mapInfo(map.width * map.height, EMPTY);
  for (const EscapeCell& block : map.cellData) {
    for (int cell : block.data) mapInfo[cell] = block.idx;
  }
  return mapInfo;
}

std::string GetMapKey(const MapInfo& mapInfo) { return fmt::to_string(fmt::join(mapInfo, "|")); }

bool CanEscape(const MapInfo& mapInfo, int escaperIndex, const EscapeMap& map) {
  // Starting from the exit makes the span reach it from either side: exit 17 and a block on 12 and
  // 13 give 12 to 17, so the exit's own cell is tested too.
  int lo = map.mapOut, hi = map.mapOut;
  for (int cell = 0; cell < std::ssize(mapInfo); ++cell) {
    if (mapInfo[cell] != escaperIndex) continue;
    lo = std::min(lo, cell);
    hi = std::max(hi, cell);
  }
  const RowCol from = GetRowCol(lo, map.width), to = GetRowCol(hi, map.width);
  if (from.row != to.row && from.col != to.col) return true;

  for (int row = from.row; row <= to.row; ++row) {
    for (int col = from.col; col <= to.col; ++col) {
      const int entry = mapInfo[GetIndex(row, col, map.width)];
      if (entry != EMPTY && entry != escaperIndex) return false;
    }
  }
  return true;
}

}  // namespace cabinet::escape::EscapeTool
