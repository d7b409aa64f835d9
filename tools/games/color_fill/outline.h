#pragma once

#include "games/color_fill/fill_search.h"
#include "levels/symmetry.h"
#include "platform/base/random.h"

namespace cabinet::colorfill {

/// A board whose blocked cells form a symmetric pattern.
class Outline {
 public:
  /// With about that many blocked cells. Nothing when they fell badly; see `IsSound`.
  static std::optional<Outline> Draw(IVec2 size, int blocked, Random& random);
  /// The same with one set of matching blocked cells moved.
  std::optional<Outline> Varied(Random& random) const;

  int CellCount() const { return _size.x * _size.y; }
  IVec2 Place(int cell) const { return {cell % _size.x, cell / _size.x}; }
  std::vector<int> OpenCells() const;
  /// The open ones.
  std::vector<int> Neighbours(int cell) const;

  /// The level with those paths, in those colours. It has no marks.
  LevelData WithAnswer(const Paths& paths, std::span<const ColorType> colors) const;

 private:
  Outline(IVec2 size, int blocked)
      : _size(size), _blocked(blocked), _isOpen(size.x * size.y, true) {}

  void SetOpen(int cell, bool isOpen);
  std::optional<Outline> Completed(Random& random);
  /// In one piece, as large as its box, and with no dead end.
  bool IsSound() const;

  IVec2 _size;
  int _blocked;
  std::vector<levels::Symmetry> _symmetries;
  std::vector<bool> _isOpen;
};

}  // namespace cabinet::colorfill
