/*
 * Draws boards with a symmetric pattern of blocked cells and turns paths on them into levels. A
 * board starts all open; random cells are blocked together with their matching ones until there
 * are enough, and the result is kept only if it is sound. A variation opens one such set in a copy
 * and completes it the same way.
 */
#include "games/color_fill/outline.h"

namespace cabinet::colorfill {

std::optional<Outline> Outline::Draw(IVec2 size, int blocked, Random& random) {
  // Places in `SYMMETRIES`. The last three groups need a square.
  const std::vector<std::vector<int>> groups{{1},       {1}, {3},       {3},      {2},
                                             {1, 2, 3}, {4}, {3, 5, 6}, {3, 4, 7}};
  Outline outline(size, blocked);
  for (int symmetry : groups[random.Range(0, size.x == size.y ? 9 : 6)]) {
    outline._symmetries.push_back(levels::SYMMETRIES[symmetry]);
  }
  return outline.Completed(random);
}

std::optional<Outline> Outline::Varied(Random& random) const {
  // Goes on from a random cell to the next blocked one, wrapping round at the end. With none
  // blocked it comes back to where it began, and opening that cell changes nothing.
  int cell = random.Range(0, CellCount());
  for (int tried = 0; tried < CellCount() && _isOpen[cell]; ++tried)
    cell = (cell + 1) % CellCount();
  Outline varied = *this;
  varied.SetOpen(cell, true);
  return varied.Completed(random);
}

void Outline::SetOpen(int cell, bool isOpen) {
  _isOpen[cell] = isOpen;
  // The symmetries act on the cell itself, not on each other's results, so a group has to list
  // their combinations too.
  for (levels::Symmetry symmetry : _symmetries) _isOpen[symmetry.Index(cell, _size)] = isOpen;
}

std::optional<Outline> Outline::Completed(Random& random) {
  const auto blocked = [this] { return std::count(_isOpen.begin(), _isOpen.end(), false); };
  while (blocked() < _blocked) SetOpen(random.Range(0, CellCount()), false);
  // Blocking a whole set can overshoot: with 6 wanted, 8 blocked cells pass and 9 do not.
  if (blocked() > _blocked + 2 || !IsSound()) return std::nullopt;
  return *this;
}

bool Outline::IsSound() const {
  const std::vector<int> open = OpenCells();
  std::vector<int> reached{open.front()};
  IVec2 least = _size, most{};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    least = glm::min(least, Place(reached[i]));
    most = glm::max(most, Place(reached[i]));
    const std::vector<int> neighbours = Neighbours(reached[i]);
    if (neighbours.size() < 2) return false;
    for (int next : neighbours) {
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  // An outer row or column without an open cell would make the box smaller than the board.
  return reached.size() == open.size() && most - least + 1 == _size;
}

std::vector<int> Outline::OpenCells() const {
  std::vector<int> cells;
  for (int cell = 0; cell < CellCount(); ++cell) {
    if (_isOpen[cell]) cells.push_back(cell);
  }
  return cells;
}

std::vector<int> Outline::Neighbours(int cell) const {
  std::vector<int> cells;
  for (IVec2 step : {IVec2(0, -1), IVec2(-1, 0), IVec2(1, 0), IVec2(0, 1)}) {
    const IVec2 place = Place(cell) + step;
    const int next = place.y * _size.x + place.x;
    // One step right from the end of a row of 5 gives the index of the next row's first cell, so
    // the place is tested before `_isOpen` is read.
    if (place == glm::clamp(place, IVec2(0), _size - 1) && _isOpen[next]) cells.push_back(next);
  }
  return cells;
}

LevelData Outline::WithAnswer(const Paths& paths, std::span<const ColorType> colors) const {
  LevelData level{.maxCol = _size.x, .maxRow = _size.y, .lstUnusePoint = std::vector<int>()};
  for (int cell = 0; cell < CellCount(); ++cell) {
    level.lstGridData.push_back({cell});
    if (!_isOpen[cell]) level.lstUnusePoint->push_back(cell);
  }
  for (std::size_t path = 0; path < paths.size(); ++path) {
    for (int place = 0; int cell : paths[path]) {
      level.lstGridData[cell] = {cell, colors[path], place++};
    }
  }
  return level;
}

}  // namespace cabinet::colorfill
