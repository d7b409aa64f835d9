/*
 * Draws random symmetric boards and deals pieces into the tray. DrawBoard starts from a full grid,
 * cuts small rectangles together with their mirrored or turned images, and then keeps the result
 * only if it passes the tests for size, tidiness and connection. Many cuts can fail these, so a
 * caller must be ready to try again.
 */
#include "games/packing/boards.h"

#include "games/shapes/tray/tray_layout.h"

namespace cabinet::packing {
namespace {

/// The room that the trays of both games have at least.
constexpr Vec2 TRAY_AREA{576, 232};
// On a grid of 8 by 8 the limit is 42.24, so 43 cells pass and 42 do not.
constexpr double LEAST_SHARE = 0.66;

enum class Pattern { MIRROR, TWO_MIRRORS, QUARTER_TURN };

/// The cell and its images.
Spots Orbit(IVec2 cell, IVec2 size, Pattern pattern) {
  const IVec2 far = size - 1 - cell;
  if (pattern == Pattern::MIRROR) return {cell, {far.x, cell.y}};
  // A quarter turn maps only a square grid onto itself; other sizes fall through to the two
  // mirrors. On 8 by 8, (1, 2) goes to (6, 5), (5, 1) and (2, 6).
  if (pattern == Pattern::QUARTER_TURN && size.x == size.y) {
    return {cell, far, {far.y, cell.x}, {cell.y, far.x}};
  }
  return {cell, far, {far.x, cell.y}, {cell.x, far.y}};
}

// Takes a copy, because the fill clears the cells that it reaches; any cell left over was cut off.
// The board must have at least one cell.
bool IsConnected(CellSet board) {
  Spots open{board.Cells().front()};
  while (!open.empty()) {
    const IVec2 cell = open.back();
    open.pop_back();
    board.Set(cell, false);
    for (IVec2 side : SIDES) {
      if (board.Has(cell + side)) open.push_back(cell + side);
    }
  }
  return board.Cells().empty();
}

bool IsTidy(const CellSet& board) {
  int narrow = 0;
  for (IVec2 cell : board.Cells()) {
    if (board.Neighbours(cell) < 2) return false;
    bool isInSquare = false;
    for (IVec2 way : {IVec2(1, 1), {1, -1}, {-1, 1}, {-1, -1}}) {
      // Counts the two cells that flank the diagonal one. With none of them the cells meet only at
      // a corner; with both they form a full square of four.
      const int beside = board.Has(cell + IVec2(way.x, 0)) + board.Has(cell + IVec2(0, way.y));
      if (board.Has(cell + way) && beside == 0) return false;
      isInSquare |= board.Has(cell + way) && beside == 2;
    }
    narrow += !isInSquare;
  }
  return narrow <= 4;
}

}  // namespace

// The grid runs from the origin to the last cell: (2, 1) and (3, 1) give a size of 4 by 2. Set
// would drop cells with negative coordinates.
CellSet::CellSet(const Spots& cells) : CellSet(Corner(cells) + Extent(cells), false) {
  for (IVec2 cell : cells) Set(cell, true);
}

int CellSet::Neighbours(IVec2 cell) const {
  return static_cast<int>(std::ranges::count_if(SIDES, [&](IVec2 s) { return Has(cell + s); }));
}

Spots CellSet::Cells() const {
  Spots cells;
  for (int i = 0; i < std::ssize(_cells); ++i) {
    if (_cells[i]) cells.emplace_back(i % _size.x, i / _size.x);
  }
  return cells;
}

std::optional<Spots> DrawBoard(BoardStyle style, Random& random) {
  using enum Pattern;
  const Pattern pattern = random.Pick(std::array{MIRROR, MIRROR, TWO_MIRRORS, QUARTER_TURN});
  const IVec2 size = style.size;
  CellSet board(size, true);
  for (int i = 0; i < style.bites + style.holes; ++i) {
    const IVec2 cut{random.Range(1, 3), random.Range(1, 3)}, room = size - cut;
    IVec2 corner{random.Range(2, room.x - 1), random.Range(2, room.y - 1)};
    if (i < style.bites) {
      // Bit 1 pushes the bite to the left or right edge, bit 2 to the top or bottom, and 3 puts it
      // in a corner.
      const int edges = random.Pick(std::array{1, 2, 3, 3});
      if (edges & 1) corner.x = random.Chance(0.5) ? 0 : room.x;
      if (edges & 2) corner.y = random.Chance(0.5) ? 0 : room.y;
    }
    for (IVec2 cell : Moved(CellSet(cut, true).Cells(), corner)) {
      for (IVec2 image : Orbit(cell, size, pattern)) board.Set(image, false);
    }
  }
  const Spots cells = board.Cells();
  // The share is tested first, since Extent cannot take an empty list. An extent below the size
  // means that a whole outer row or column is gone.
  if (std::ssize(cells) < LEAST_SHARE * size.x * size.y || Extent(cells) != size) return {};
  return IsTidy(board) && IsConnected(board) ? std::optional(cells) : std::nullopt;
}

bool DealIntoTray(std::vector<Spots>& pieces, int oneRowLimit,
                  const std::function<Vec2(const Spots&)>& sizeOf, Random& random) {
  random.Shuffle(pieces);
  std::vector<Vec2> sizes;
  // Measured after the shuffle, so that the sizes stand in the order of the slots. The pieces stay
  // shuffled even when they do not fit.
  for (const Spots& piece : pieces) sizes.push_back(sizeOf(piece));
  return tray::ArrangeSlots(sizes, TRAY_AREA, oneRowLimit).zoom >= 1;
}

}  // namespace cabinet::packing
