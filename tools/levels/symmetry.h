#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "platform/base/vector.h"

namespace cabinet::levels {

/// One of the eight ways to turn or mirror a grid: mirror the axes first, then swap them.
struct Symmetry {
  bool mirrorX = false, mirrorY = false, swapAxes = false;

  /// The image of a direction, or of a point about the origin.
  template <class Vector>
  constexpr Vector Turn(Vector v) const {
    const Vector mirrored(mirrorX ? -v.x : v.x, mirrorY ? -v.y : v.y);
    return swapAxes ? Vector(mirrored.y, mirrored.x) : mirrored;
  }
  /// The size of the turned grid.
  IVec2 Size(IVec2 size) const { return glm::abs(Turn(size)); }
  /// Where a cell (column, row) of a grid of that size goes.
  IVec2 Cell(IVec2 cell, IVec2 size) const { return (Turn(2 * cell + 1 - size) + Size(size)) / 2; }
  /// The same for cells numbered row by row.
  int Index(int index, IVec2 size) const {
    const IVec2 cell = Cell({index % size.x, index / size.x}, size);
    return cell.y * Size(size).x + cell.x;
  }

  /// The turned copy of a list or string that holds a grid row by row.
  template <class Cells>
  Cells Grid(const Cells& cells, IVec2 size) const {
    Cells turned = cells;
    for (int i = 0; i < size.x * size.y; ++i) turned[Index(i, size)] = cells[i];
    return turned;
  }
};

/// All eight, the identity first. The first four keep an oblong grid's size.
inline constexpr std::array<Symmetry, 8> SYMMETRIES{{{false, false, false},
                                                     {true, false, false},
                                                     {false, true, false},
                                                     {true, true, false},
                                                     {false, false, true},
                                                     {true, false, true},
                                                     {false, true, true},
                                                     {true, true, true}}};

/// The least of what `describe(symmetry)` gives for the eight symmetries: a canonical form.
auto LeastOverSymmetries(auto describe) {
  auto least = describe(SYMMETRIES[0]);
  for (std::size_t i = 1; i < SYMMETRIES.size(); ++i) {
    least = std::min(least, describe(SYMMETRIES[i]));
  }
  return least;
}

/// Numbers colours or pieces from 0 in the order in which they are first asked for, so that
/// recoloured levels are described alike.
class Relabeller {
 public:
  int operator()(int label) {
    return _numbers.try_emplace(label, static_cast<int>(_numbers.size())).first->second;
  }

 private:
  std::map<int, int> _numbers;
};

/// The canonical form of a grid of cells that have no direction. Values from `firstLabel` up are
/// colours or pieces, which may be exchanged; those below it (walls, holes) stand for themselves.
std::string CanonicalGrid(const auto& cells, IVec2 size, int firstLabel) {
  return LeastOverSymmetries([&](Symmetry symmetry) {
    Relabeller relabel;
    std::string text = std::to_string(symmetry.Size(size).x) + ':';
    for (int cell : symmetry.Grid(cells, size)) {
      text += std::to_string(cell < firstLabel ? cell : firstLabel + relabel(cell)) + ',';
    }
    return text;
  });
}

}  // namespace cabinet::levels
