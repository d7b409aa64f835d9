/*
 * Answers questions about a board's shape by arithmetic on cell numbers, with a table of
 * capacities filled once by the constructor. Most answers go through a cell's column and line, and
 * hexagonal boards differ only in the neighbours beside a cell and in the directions.
 */
#include "games/pipes/flow/rules/flow_grid.h"

#include <algorithm>
#include <cstdlib>

namespace cabinet::flow {
namespace {

FlowRectDirection GetRectDirection(FlowGrid::Place start, FlowGrid::Place end) {
  using enum FlowRectDirection;
  if (start.column == end.column) return end.line < start.line ? UP : DOWN;
  return end.column > start.column ? RIGHT : LEFT;
}

}  // namespace

FlowGrid::FlowGrid(const FlowLevelData& level)
    : _isHexes(level.levelType == FlowLevelType::Hexes),
      _width(level.width),
      _height(level.height) {
  for (int cell = 0; cell < CellCount(); ++cell) {
    // Reads one state per cell unchecked, so `lstGridData` must already fill the board.
    const bool isBridge = std::ranges::count(level.lstBridgeIndex, cell) > 0;
    _capacity.push_back(level.lstGridData[cell] == FlowGridState::None ? 0 : isBridge ? 2 : 1);
  }
}

int FlowGrid::GetGridIndex(int column, int line) const {
  if (column < 0 || line < 0 || column >= _width || line >= _height) return -1;
  return line * _width + column;
}

int FlowGrid::Capacity(int index) const {
  return index >= 0 && index < CellCount() ? _capacity[index] : 0;
}

std::vector<int> FlowGrid::GetAroundGridList(int index) const {
  const Place place = GetColumnAndLine(index);
  std::vector<int> around;
  const auto add = [&](int right, int down) {
    const int cell = GetGridIndex(place.column + right, place.line + down);
    if (cell >= 0) around.push_back(cell);
  };
  add(-1, 0);
  add(1, 0);
  if (_isHexes) {
    const int down = place.column % 2 == 0 ? 1 : -1;
    add(-1, down);
    add(1, down);
  }
  add(0, 1);
  add(0, -1);
  return around;
}

bool FlowGrid::AreNeighbours(int a, int b) const {
  return std::ranges::count(GetAroundGridList(a), b) > 0;
}

int FlowGrid::Distance(int a, int b) const {
  const Place from = GetColumnAndLine(a), to = GetColumnAndLine(b);
  return std::abs(from.column - to.column) + std::abs(from.line - to.line);
}

bool FlowGrid::IsSameDir(int line1Grid1, int line1Grid2, int line2Grid1, int line2Grid2) const {
  if (_isHexes) return false;
  // On a board 5 wide, 6 → 7 → 8 keeps its direction, while 6 → 7 → 12 turns.
  const auto isSameColumn = [&](int a, int b) { return a % _width == b % _width; };
  return (isSameColumn(line1Grid1, line1Grid2) && isSameColumn(line2Grid1, line2Grid2)) ||
         (IsSameLine(line1Grid1, line1Grid2) && IsSameLine(line2Grid1, line2Grid2));
}

int FlowGrid::AngleToward(int from, int to) const {
  const Place start = GetColumnAndLine(from), end = GetColumnAndLine(to);
  // The enumerators' order gives the angle, so it must stay clockwise from `UP`: `LEFT` is 3 × 90
  // = 270, `LEFT_UP` 5 × 60 = 300.
  return _isHexes ? 60 * static_cast<int>(GetDirection(start, end))
                  : 90 * static_cast<int>(GetRectDirection(start, end));
}

FlowHexesDirection FlowGrid::GetDirection(Place start, Place end) {
  using enum FlowHexesDirection;
  if (start.column == end.column) return end.line < start.line ? UP : DOWN;
  const bool rises = start.column % 2 == 0 ? end.line == start.line : end.line < start.line;
  if (end.column < start.column) return rises ? LEFT_UP : LEFT_DOWN;
  return rises ? RIGHT_UP : RIGHT_DOWN;
}

}  // namespace cabinet::flow
