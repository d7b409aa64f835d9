/*
 * Tells whether two drawings made of side links have the same turns and branches. HasShape starts
 * one Walk at the shape's first end and another at an end of the line, then moves both together
 * from bend to bend, comparing the links at each stop. Straight cells are passed over, which is
 * why lengths drop out.
 */
#include "games/shapes/shikaku/rules/line_shape.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <span>

namespace cabinet::shikaku {
namespace {

/// A walk from turn to turn along a line, which uses up the cells that it stops on.
struct Walk {
  int Links(ShikakuGridPosition cell) const { return links[cell.line][cell.column]; }

  bool IsOpen(ShikakuGridPosition cell) const {
    return cell.IsInside(static_cast<int>(open[0].size()), static_cast<int>(open.size())) &&
           open[cell.line][cell.column] != 0;
  }

  ShikakuGridPosition Take() {
    const ShikakuGridPosition cell = queue.front();
    queue.pop_front();
    open[cell.line][cell.column] = 0;
    return cell;
  }

  /// Queues the next cell that way with a link across the way, if the line gets to one.
  void SearchGrid(ShikakuGridPosition cell, const Neighbour& way) {
    // Going right, the way uses bits 8 and 4, so 15 without 12 leaves 3: a cell with a link up or
    // down stops the search, and a dead end queues nothing.
    const int across = SIDE_LINKS & ~(way.link | way.linkBack);
    for (cell = cell + way.step; IsOpen(cell); cell = cell + way.step) {
      if (Links(cell) & across) return queue.push_back(cell);
    }
  }

  const Matrix& links;
  // A copy, since Take clears cells in it. A cleared stop keeps the walk from turning back through
  // it.
  Matrix open;
  std::deque<ShikakuGridPosition> queue;
};

Positions Ends(const Matrix& links, const Matrix& belongs) {
  Positions ends;
  for (int line = 0; line < std::ssize(links); ++line) {
    for (int column = 0; column < std::ssize(links[line]); ++column) {
      const auto sides = static_cast<unsigned>(links[line][column] & SIDE_LINKS);
      if (belongs[line][column] != 0 && std::has_single_bit(sides)) ends.push_back({line, column});
    }
  }
  return ends;
}

}  // namespace

bool HasShape(const Matrix& line, const ShikakuShapeData& shape,
              std::optional<ShikakuGridPosition> target,
              std::optional<ShikakuGridPosition> placeInShape) {
  const Positions shapeEnds = Ends(shape.lstGridLinkFlag, shape.lstGridData);
  if (shapeEnds.empty()) return false;

  // The shape's first end may correspond to any end of the line, so they are tried until one fits.
  return std::ranges::any_of(Ends(line, line), [&](ShikakuGridPosition end) {
    Walk inShape{shape.lstGridLinkFlag, shape.lstGridData, {shapeEnds[0]}};
    Walk onBoard{line, line, {end}};
    while (!inShape.queue.empty()) {
      if (!onBoard.IsOpen(onBoard.queue.front())) return false;
      const ShikakuGridPosition ofShape = inShape.Take(), ofBoard = onBoard.Take();
      const int links = inShape.Links(ofShape);
      if (links != onBoard.Links(ofBoard)) return false;
      // At each stop, either both cells are the marked ones or neither is.
      if (placeInShape && (ofShape == placeInShape) != (ofBoard == target)) return false;

      for (const Neighbour& side : std::span(NEIGHBOURS).first(4)) {
        if (!(links & side.link)) continue;
        inShape.SearchGrid(ofShape, side);
        onBoard.SearchGrid(ofBoard, side);
        // Equal sizes keep the stops paired, and mean that the board's queue has a front whenever
        // the shape's has.
        if (inShape.queue.size() != onBoard.queue.size()) return false;
      }
    }
    return true;
  });
}

}  // namespace cabinet::shikaku
