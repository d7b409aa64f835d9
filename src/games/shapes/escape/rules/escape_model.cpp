/*
 * Keeps the blocks' current cells, and a map from each cell to the block on it. The cell lists are
 * the source, and the map is rebuilt from them after every change.
 */
#include "games/shapes/escape/rules/escape_model.h"

#include <algorithm>

namespace cabinet::escape {
namespace {

EscapeColor ColorOf(const EscapeCell& block) {
  if (block.escape) return EscapeColor::Red;
  return block.direction == MoveDirection::Horizontal ? EscapeColor::Yellow : EscapeColor::Green;
}

}  // namespace

void EscapeModel::InitEscapeData(EscapeMap newMap, int newLevel, int newStage) {
  map = std::move(newMap);
  level = newLevel;
  stage = newStage;
  escaperIndex = map->Marked().idx;
  escaperDirection = map->Marked().direction;
  _escapers.clear();
  for (const EscapeCell& block : map->cellData) {
    _escapers.push_back(
        {block.idx, block.escape, block.data, block.data, ColorOf(block), block.direction});
  }
  RefrehMapInfo();
  // The key describes the starting layout, so it is taken once the map has been filled. Reset
  // compares against it.
  _rawMapKey = EscapeTool::GetMapKey(_mapInfo);
}

void EscapeModel::Clear() {
  map.reset();
  _escapers.clear();
  _mapInfo.clear();
}

const Escaper& EscapeModel::GetEscaper(int index) const {
  return *std::ranges::find(_escapers, index, &Escaper::index);
}

std::vector<int> EscapeModel::GetRectIndxs(int index) const {
  const int first = GetFirstBlockIndex(index);
  std::vector<int> run;
  for (int cell : map->Line(first, GetEscaper(index).direction)) {
    if (_mapInfo[cell] == EMPTY || _mapInfo[cell] == index) {
      run.push_back(cell);
    } else if (cell < first) {
      // An obstacle before the block discards what was gathered so far, and one after it ends the
      // run. If a row's cells 0 and 5 are taken and the block lies on 2 and 3, the run is 1, 2, 3,
      // 4.
      run.clear();
    } else {
      break;
    }
  }
  return run;
}

void EscapeModel::MoveTo(int index, int firstCell) {
  // All cells shift by the same amount: a block on 8 and 9 moved to begin at 10 ends up on 10 and
  // 11.
  const int shift = firstCell - GetFirstBlockIndex(index);
  for (int& cell : std::ranges::find(_escapers, index, &Escaper::index)->curBlockIdxs)
    cell += shift;
  RefrehMapInfo();
}

bool EscapeModel::Reset() {
  // This must be compared before the blocks are put back, or the answer would always be false.
  const bool hadMoved = EscapeTool::GetMapKey(_mapInfo) != _rawMapKey;
  for (Escaper& block : _escapers) block.curBlockIdxs = block.rawBlockIdxs;
  RefrehMapInfo();
  return hadMoved;
}

void EscapeModel::RefrehMapInfo() {
  _mapInfo.assign(map->width * map->height, EMPTY);
  for (const Escaper& block : _escapers) {
    for (int cell : block.curBlockIdxs) _mapInfo[cell] = block.index;
  }
}

}  // namespace cabinet::escape
