#pragma once

#include <map>

#include "games/colourfill/rules/point_struct.h"

namespace cabinet::colorfill {

/// A level whose answer is those paths. Every other cell is blocked.
inline LevelData LevelWith(IVec2 size, const std::map<ColorType, CellPath>& paths) {
  LevelData level{.maxCol = size.x, .maxRow = size.y};
  for (int cell = 0; cell < size.x * size.y; ++cell) level.lstGridData.push_back({cell});
  for (const auto& [color, path] : paths) {
    for (int place = 0; int cell : path) level.lstGridData[cell] = {cell, color, place++};
  }
  return level;
}

/// A letter for each cell's colour (K is black), "." for none, with "/" between rows.
inline std::string Picture(const PointBoard& board) {
  std::string picture;
  for (const PointStruct& point : board) {
    if (point.col == 0 && point.row > 0) picture += '/';
    picture += "KBCTGOPVRY."[static_cast<int>(point.colorType)];
  }
  return picture;
}

}  // namespace cabinet::colorfill
