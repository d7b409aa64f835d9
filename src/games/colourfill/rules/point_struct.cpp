/*
 * Keeps a path in two forms, as an ordered list of pointers and as links between its points, and
 * derives the piece and the turn that a cell shows. InsertColorToList and RemoveHead change both
 * forms together, and only at the head, so the two agree as long as paths are changed through
 * them.
 */
#include "games/colourfill/rules/point_struct.h"

namespace cabinet::colorfill {
namespace {

// Unturned, the piece opens to the left, so a next cell below, at (0, 1), takes a quarter turn
// anticlockwise, which is -90.
float StartPointRotation(IVec2 toNext) {
  if (toNext.y != 0) return toNext.y > 0 ? -90 : 90;
  return toNext.x > 0 ? 180 : 0;
}

// Takes the sum of the steps to both neighbours. Left (-1, 0) and below (0, 1) make (-1, 1), which
// needs no turn; above and right make (1, -1), which needs 180.
float CornerPointRotation(IVec2 toBoth) {
  if (toBoth.y > 0) return toBoth.x > 0 ? -90 : 0;
  return toBoth.x > 0 ? 180 : 90;
}

}  // namespace

PointBoard EmptyBoard(const LevelData& level) {
  PointBoard board;
  for (int index = 0; index < level.maxCol * level.maxRow; ++index) {
    const IVec2 place = level.Place(index);
    board.push_back({.idx = index, .row = place.y, .col = place.x});
  }
  return board;
}

void InsertColorToList(ColorPaths& paths, ColorType color, PointStruct& point) {
  PointPath& path = paths[color];
  point.colorType = color;
  if (!path.empty()) {
    point.lastPoint = path.back();
    path.back()->nextPoint = &point;
  }
  path.push_back(&point);
}

void RemoveHead(PointPath& path) {
  PointStruct& head = *path.back();
  path.pop_back();
  if (head.lastPoint) head.lastPoint->nextPoint = nullptr;
  // Puts colour, shape and links back to their defaults, and keeps the cell's place on the board.
  head = {.idx = head.idx, .row = head.row, .col = head.col};
}

PointStruct* GetFirstPoint(const PointPath& _lstPoint) {
  const auto first = std::ranges::find(_lstPoint, nullptr, &PointStruct::lastPoint);
  return first == _lstPoint.end() ? nullptr : *first;
}

bool IsEndPoint(const PointStruct& point) { return !point.nextPoint; }

bool IsLinePoint(const PointStruct& point) {
  const PointStruct *last = point.lastPoint, *next = point.nextPoint;
  return last && next && (last->row == next->row || last->col == next->col);
}

bool IsCornerPoint(const PointStruct& point) {
  return point.lastPoint && point.nextPoint && !IsLinePoint(point);
}

ShapeType GetShapeType(const PointStruct& point, const PointPath* _lstPoint) {
  // Without this, a lone start cell would come out as START, being the front of its path.
  if (!_lstPoint || _lstPoint->size() < 2) return ShapeType::INIT;
  if (&point == _lstPoint->front()) return ShapeType::START;
  if (IsEndPoint(point)) return ShapeType::END;
  if (IsCornerPoint(point)) return ShapeType::CORNER;
  return IsLinePoint(point) ? ShapeType::LINE : ShapeType::INIT;
}

std::optional<float> PieceRotation(const PointStruct& point) {
  const auto towards = [&](const PointStruct* other) { return other->Place() - point.Place(); };
  const PointStruct *last = point.lastPoint, *next = point.nextPoint;
  if (!last && !next) return std::nullopt;
  if (!last) return StartPointRotation(towards(next));
  // An end opens the opposite way to a start, so the step is negated: a last cell on the left
  // gives (1, 0) and so 180.
  if (!next) return StartPointRotation(-towards(last));
  if (IsLinePoint(point)) return next->row == point.row ? 0 : 90;
  return CornerPointRotation(towards(last) + towards(next));
}

}  // namespace cabinet::colorfill
