#pragma once

#include <optional>
#include <vector>

#include "games/colourfill/rules/level_data.h"

namespace cabinet::colorfill {

/// The piece that a path shows in a cell. `INIT` is a path of one cell.
enum class ShapeType { INIT, START, CORNER, LINE, END };

/// One cell of a board, linked to its neighbours along the path that it lies on.
struct PointStruct {
  int idx = 0, row = 0, col = 0;
  ColorType colorType = ColorType::NONE;
  ShapeType shapeType = ShapeType::INIT;
  PointStruct* lastPoint = nullptr;
  PointStruct* nextPoint = nullptr;

  IVec2 Place() const { return {col, row}; }
  bool IsEmpty() const { return colorType == ColorType::NONE; }
};

/// A point for each cell, in index order. Paths point into it, so it is never copied or resized.
using PointBoard = std::vector<PointStruct>;
/// From the start to the head.
using PointPath = std::vector<PointStruct*>;
using ColorPaths = OrderedMap<ColorType, PointPath>;

PointBoard EmptyBoard(const LevelData& level);
/// Makes an empty point the head of the colour's path, which is begun if there is none.
void InsertColorToList(ColorPaths& paths, ColorType color, PointStruct& point);
/// Takes the head off a path, and empties it.
void RemoveHead(PointPath& path);

/// The first that has no point before it, or null.
PointStruct* GetFirstPoint(const PointPath& _lstPoint);

bool IsEndPoint(const PointStruct& point);
bool IsLinePoint(const PointStruct& point);
bool IsCornerPoint(const PointStruct& point);
/// `_lstPoint` is the point's path, and may be null.
ShapeType GetShapeType(const PointStruct& point, const PointPath* _lstPoint);

/// The clockwise turn, in degrees, that joins the point's piece to its neighbours. Unturned, a
/// start opens to the left, an end to the right, a line both ways, and a corner left and down.
/// Nothing for a piece that joins nothing.
std::optional<float> PieceRotation(const PointStruct& point);

}  // namespace cabinet::colorfill
