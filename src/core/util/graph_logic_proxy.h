#pragma once

#include <array>
#include <vector>

#include "core/util/position.h"

/// Cuts a rectangle into random shapes, and splits and merges them. Chance comes from the app's
/// random source.
namespace cabinet::GraphLogicProxy {

/// Vertices in drawing order; the last connects back to the first.
using Shape = std::vector<Position2D>;
using Tiling = std::vector<Shape>;

/// `GenerateSmallQuad` without redundant vertices.
Tiling RandomShapeHandle(int shapeCount, int lineCount, int columnCount);
/// Trapezoids that fill (0, 0) to (columnCount, lineCount). Their number follows from the size
/// alone.
Tiling GenerateSmallQuad(int shapeCount, int lineCount, int columnCount);
/// Both ends and the cuts that make `n` pieces of the range, in rising order.
std::vector<int> GetRandom(int min, int max, int n, int minDistance = 0);

float GetArea(const Shape& lstVertex);
/// Least x, least y, greatest x, greatest y.
std::array<float, 4> GetRect(const Shape& lstVertex);

/// Whether the segments run in opposite directions along one line, and share more than a point.
bool IsLineOverlap(Position2D line1Pos1, Position2D line1Pos2, Position2D line2Pos1,
                   Position2D line2Pos2);
bool HasSameEdge(const Shape& lstVertex1, const Shape& lstVertex2);

/// Cuts every shape in two along a diagonal. A triangle has none, and stays whole.
void SplitQuad(Tiling& lstShape);
/// Merges neighbours into the smallest shapes until `shapeCount` are left, or none can be merged.
void MergeShape(Tiling& lstShape, int shapeCount);
/// Grows the first shape by the second, when they share an edge.
void MergeShape(Shape& lstVertex1, const Shape& lstVertex2);

/// Drops repeated vertices and those on a straight side. It is a single pass, which skips the
/// vertex after each one that it drops.
void DeleteUselessVertex(Shape& lstVertex);
void DeleteUselessVertex(Tiling& lstShape);

}  // namespace cabinet::GraphLogicProxy
