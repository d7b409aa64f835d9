/*
 * Turns a level into bit masks once, so that testing a slide or the way out takes a few bitset
 * operations. The constructor makes one mask for each place a block can take in its line. A
 * position holds indices into those masks: PositionOf derives them from a table of cells, and
 * Covered merges the chosen masks into the occupied cells.
 */
#include "games/shapes/escape/rules/slide_rules.h"

#include <algorithm>

namespace cabinet::escape {
namespace {

/// The line's cells from one place up to but without another.
SlideRules::Cells Stretch(const std::vector<int>& line, std::size_t from, std::size_t to) {
  SlideRules::Cells cells;
  for (std::size_t place = from; place < to; ++place) cells.set(line[place]);
  return cells;
}

}  // namespace

SlideRules::SlideRules(const EscapeMap& map) {
  for (const EscapeCell& cell : map.cellData) {
    Block block{cell.idx, cell.direction, map.Line(cell.data.front(), cell.direction)};
    // A block of 2 in a line of 6 gets the places 0 to 4.
    for (std::size_t place = 0; place + cell.data.size() <= block.line.size(); ++place) {
      block.places.push_back(Stretch(block.line, place, place + cell.data.size()));
    }
    if (cell.escape) _marked = _blocks.size();
    _blocks.push_back(std::move(block));
  }

  const auto& [number, axis, line, places] = _blocks[_marked];
  const std::size_t exit = std::ranges::find(line, map.mapOut) - line.begin();
  // With the exit at place 5 of the line, a block of 2 at place 1 needs 3, 4 and 5 empty: the
  // stretch from 1 to 5 less its own cells.
  for (std::size_t place = 0; place < places.size(); ++place) {
    _wayOut.push_back(Stretch(line, std::min(place, exit), std::max(place, exit) + 1) &
                      ~places[place]);
  }
}

Position SlideRules::PositionOf(const MapInfo& mapInfo) const {
  // Entries past the last block stay 0, because PositionTable compares whole arrays. Each block's
  // number has to occur in its line, since the scan below stops at nothing else.
  Position position{};
  for (std::size_t i = 0; i < _blocks.size(); ++i) {
    while (mapInfo[_blocks[i].line[position[i]]] != _blocks[i].number) ++position[i];
  }
  return position;
}

SolveStep SlideRules::StepOf(Slide slide) const {
  using enum EscapeDirection;
  const Block& block = _blocks[slide.block];
  const EscapeDirection forwards = block.axis == MoveDirection::Horizontal ? Right : Down;
  return {block.number, 1, slide.way > 0 ? forwards : EscapeTool::GetMutexDirection(forwards)};
}

SlideRules::Cells SlideRules::Covered(const Position& position) const {
  Cells covered;
  for (std::size_t i = 0; i < _blocks.size(); ++i) covered |= _blocks[i].places[position[i]];
  return covered;
}

}  // namespace cabinet::escape
