#pragma once

#include <bitset>

#include "games/shapes/escape/rules/escape_tool.h"
#include "games/shapes/escape/rules/position.h"

namespace cabinet::escape {

/// One block, by its place in the level's order, moving by one cell.
struct Slide {
  std::uint8_t block = 0;
  /// −1 for up or left, 1 for down or right.
  std::int8_t way = 0;

  bool operator==(const Slide&) const = default;
};

/// A level's rules on compact positions. It never changes, so threads may share it.
class SlideRules {
 public:
  using Cells = std::bitset<EscapeMap::MAX_CELLS>;

  explicit SlideRules(const EscapeMap& map);

  Position PositionOf(const MapInfo& mapInfo) const;
  SolveStep StepOf(Slide slide) const;
  Cells Covered(const Position& position) const;
  bool CanEscape(const Position& position, const Cells& covered) const {
    return (covered & _wayOut[position[_marked]]).none();
  }

  /// Calls `visit(slide, next, canEscape)` for every slide that can be made: block by block, and
  /// backwards before forwards.
  void ForEachSlide(const Position& position, auto visit) const {
    const Cells covered = Covered(position);
    for (std::uint8_t block = 0; block < _blocks.size(); ++block) {
      const std::vector<Cells>& places = _blocks[block].places;
      const std::size_t from = position[block];
      const Cells others = covered ^ places[from];
      for (std::int8_t way : {-1, 1}) {
        const std::size_t to = from + way;
        if (to >= places.size() || (others & places[to]).any()) continue;
        Position next = position;
        next[block] = static_cast<std::uint8_t>(to);
        visit(Slide{block, way}, next, CanEscape(next, others | places[to]));
      }
    }
  }

 private:
  struct Block {
    int number;
    MoveDirection axis;
    std::vector<int> line;
    /// The cells that it covers at each place in its line.
    std::vector<Cells> places;
  };

  std::vector<Block> _blocks;
  std::size_t _marked = 0;
  /// For each place of the marked block, the cells that have to be empty.
  std::vector<Cells> _wayOut;
};

}  // namespace cabinet::escape
