#pragma once

#include <array>
#include <functional>
#include <optional>

#include "games/packing/packing.h"
#include "platform/base/random.h"

namespace cabinet::packing {

inline constexpr std::array<IVec2, 4> SIDES{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

/// A set of cells within a grid. Nothing outside the grid is in it.
class CellSet {
 public:
  CellSet(IVec2 size, bool isFull) : _size(size), _cells(size.x * size.y, isFull) {}
  explicit CellSet(const Spots& cells);

  bool Has(IVec2 cell) const { return IsInGrid(cell) && _cells[cell.y * _size.x + cell.x]; }
  void Set(IVec2 cell, bool isIn) {
    if (IsInGrid(cell)) _cells[cell.y * _size.x + cell.x] = isIn;
  }
  int Neighbours(IVec2 cell) const;
  /// In reading order.
  Spots Cells() const;

 private:
  bool IsInGrid(IVec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < _size.x && c.y < _size.y; }

  IVec2 _size;
  std::vector<char> _cells;
};

struct BoardStyle {
  IVec2 size{};
  /// How often a bite is taken from the edge, and a hole is made. Symmetry repeats each.
  int bites = 0, holes = 0;
};

/// A symmetric board in one piece that fills the style's size, with no thin spurs and no cells that
/// meet only at a corner. Nothing when the attempt fails.
std::optional<Spots> DrawBoard(BoardStyle style, Random& random);

/// Shuffles the pieces, and tells whether they fit the tray. `sizeOf` gives a piece's size there.
bool DealIntoTray(std::vector<Spots>& pieces, int oneRowLimit,
                  const std::function<Vec2(const Spots&)>& sizeOf, Random& random);

}  // namespace cabinet::packing
