/*
 * Builds a grid of random quads and offers operations that split shapes or join them along shared
 * edges. The generator draws all its pieces in the same rotational order, so two neighbours run
 * along their common edge in opposite directions. The edge search and the merge both rely on this,
 * so shapes passed to them must keep that order. Splitting and merging change the tiling in place,
 * which makes the order of their insertions and erasures matter.
 */
#include "core/util/graph_logic_proxy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/base/random.h"
#include "platform/base/singleton.h"

namespace cabinet::GraphLogicProxy {
namespace {

constexpr double PIECES_PER_UNIT = 0.6;
constexpr float TOLERANCE = 0.00001f;

int Count(const auto& list) { return static_cast<int>(list.size()); }

/// The index wraps at both ends.
Position2D At(const Shape& shape, int index) {
  // Adding the count once covers indices down to -count; the shape must not be empty.
  return shape[(index + Count(shape)) % Count(shape)];
}

/// `count` vertices, from `first` on.
Shape Walk(const Shape& shape, int first, int count) {
  Shape part;
  for (int i = 0; i < count; ++i) part.push_back(At(shape, first + i));
  return part;
}

// Vertical lines divide by zero here, so callers deal with them or with equal points first.
float Slope(Position2D from, Position2D to) { return (to.y - from.y) / (to.x - from.x); }

// Gives the first match, as the index in each shape of the vertex where the edge starts.
std::optional<std::pair<int, int>> FindSharedEdge(const Shape& a, const Shape& b) {
  for (int i = 0; i < Count(a); ++i) {
    for (int j = 0; j < Count(b); ++j) {
      if (IsLineOverlap(a[i], At(a, i + 1), b[j], At(b, j + 1))) return std::pair(i, j);
    }
  }
  return std::nullopt;
}

/// A diagonal from a dent stays inside the shape.
int ChooseSplitVertex(const Shape& shape) {
  for (int i = Count(shape) - 1; i >= 0; --i) {
    const Position2D before = At(shape, i - 1), here = shape[i], after = At(shape, i + 1);
    // The cross product of the two sides. In the generator's vertex order a convex corner is
    // positive: the unit square at (1, 0) gives 1 * 1 - 0 * 0 = 1. Zero or less means a straight
    // side or a dent.
    const float turn =
        (here.x - before.x) * (after.y - here.y) - (here.y - before.y) * (after.x - here.x);
    if (turn <= 0) return i;
  }
  return Instance<Random>().Range(0, Count(shape));
}

/// Gives whether there was a neighbour, from `first` on, to merge into the shape at `index`.
bool AbsorbNeighbour(Tiling& tiling, int index, int first) {
  std::vector<int> neighbours;
  for (int other = first; other < Count(tiling); ++other) {
    if (HasSameEdge(tiling[index], tiling[other])) neighbours.push_back(other);
  }
  if (neighbours.empty()) return false;
  const auto chosen = tiling.begin() + Instance<Random>().Pick(neighbours);
  // Merging comes before erasing, which would invalidate the iterator.
  MergeShape(tiling[index], *chosen);
  tiling.erase(chosen);
  return true;
}

}  // namespace

Tiling RandomShapeHandle(int shapeCount, int lineCount, int columnCount) {
  Tiling tiling = GenerateSmallQuad(shapeCount, lineCount, columnCount);
  DeleteUselessVertex(tiling);
  return tiling;
}

Tiling GenerateSmallQuad(int /*shapeCount*/, int lineCount, int columnCount) {
  const int rows = static_cast<int>(std::lround(lineCount * PIECES_PER_UNIT));
  const int cols = static_cast<int>(std::lround(columnCount * PIECES_PER_UNIT));
  std::vector<std::vector<int>> xCuts, yCuts;
  // Each list has one entry more than there are pieces, as both ends are included.
  for (int row = 0; row <= rows; ++row) xCuts.push_back(GetRandom(0, columnCount, cols));
  for (int col = 0; col <= cols; ++col) yCuts.push_back(GetRandom(0, lineCount, rows));

  // One family of boundaries stays straight, so the pieces can neither cross nor overlap.
  const bool rowsAreStraight = Instance<Random>().Range(0, 2) == 1;
  const auto corner = [&](int row, int col) {
    // With straight rows, a row has one y for all columns while its x cuts vary; otherwise a
    // column has one x and its y cuts vary. Neighbours ask for the same corners, so their edges
    // match exactly.
    return Position2D{static_cast<float>(xCuts[rowsAreStraight ? row : 0][col]),
                      static_cast<float>(yCuts[rowsAreStraight ? 0 : col][row])};
  };
  Tiling tiling;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      tiling.push_back({corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c)});
    }
  }
  return tiling;
}

std::vector<int> GetRandom(int min, int max, int n, int /*minDistance*/) {
  std::vector<int> cuts{min, max};
  for (int i = 1; i < n; ++i) cuts.push_back(Instance<Random>().Range(0, max - min - n));
  std::ranges::sort(cuts);
  // Adding the rank separates equal draws. For 0, 10 and 6 pieces, the draws 0, 0, 2, 2, 3 become
  // 1, 2, 5, 6, 8. A draw is at most 4 and the last rank is 5, so every cut stays below 10.
  for (int i = 1; i < n; ++i) cuts[i] += i;
  std::ranges::sort(cuts);
  return cuts;
}

float GetArea(const Shape& lstVertex) {
  float twice = 0;
  for (int i = 0; i < Count(lstVertex); ++i) {
    const Position2D here = lstVertex[i], next = At(lstVertex, i + 1);
    twice += here.x * next.y - next.x * here.y;
  }
  // The sign only tells the direction of drawing.
  return std::abs(twice / 2);
}

std::array<float, 4> GetRect(const Shape& lstVertex) {
  constexpr float MOST = std::numeric_limits<float>::max();
  std::array rect{MOST, MOST, -MOST, -MOST};
  for (const auto [x, y] : lstVertex) {
    rect = {std::min(rect[0], x), std::min(rect[1], y), std::max(rect[2], x), std::max(rect[3], y)};
  }
  return rect;
}

bool IsLineOverlap(Position2D a1, Position2D a2, Position2D b1, Position2D b2) {
  const Position2D a{a2.x - a1.x, a2.y - a1.y}, b{b2.x - b1.x, b2.y - b1.y};
  // Edges that head the same way on either axis cannot be a shared border.
  if (a.x * b.x > 0 || a.y * b.y > 0) return false;

  const auto isZero = [](float value) { return std::abs(value) <= TOLERANCE; };
  if (isZero(a.x) != isZero(b.x)) return false;
  if (isZero(a.x)) {
    const auto [top, bottom] = std::minmax({a1.y, a2.y, b1.y, b2.y});
    // The span is shorter than both lengths together only if they overlap: 0 to 3 and 5 to 2 span
    // 5, less than 6. Touching ends make the two equal.
    return isZero(a1.x - b1.x) && bottom - top < std::abs(a.y) + std::abs(b.y);
  }
  const float slopeA = Slope(a1, a2), slopeB = Slope(b1, b2);
  // The same slope and the same intercept mean the same line; the strict comparisons then rule out
  // a single common point.
  return isZero(slopeA - slopeB) && isZero((a1.y - slopeA * a1.x) - (b1.y - slopeB * b1.x)) &&
         std::min(a1.x, a2.x) < std::max(b1.x, b2.x) && std::max(a1.x, a2.x) > std::min(b1.x, b2.x);
}

bool HasSameEdge(const Shape& lstVertex1, const Shape& lstVertex2) {
  return FindSharedEdge(lstVertex1, lstVertex2).has_value();
}

void SplitQuad(Tiling& lstShape) {
  // Going backwards keeps the new halves, added at the end, out of the loop, and the erasure moves
  // no shape still to be visited.
  for (int i = Count(lstShape) - 1; i >= 0; --i) {
    const Shape shape = lstShape[i];
    if (Count(shape) < 4) continue;
    const int from = ChooseSplitVertex(shape), half = Count(shape) / 2;
    lstShape.push_back(Walk(shape, from, half + 1));
    // Both halves contain the diagonal's ends. Four vertices split from 1 give 1, 2, 3 and 3, 0,
    // 1.
    lstShape.push_back(Walk(shape, from + half, Count(shape) - half + 1));
    lstShape.erase(lstShape.begin() + i);
  }
}

void MergeShape(Tiling& lstShape, int shapeCount) {
  for (bool merged = true; merged && Count(lstShape) > shapeCount;) {
    // Sorted anew each round, so that the shapes now smallest grow by taking from the larger rest.
    std::ranges::stable_sort(lstShape, {}, GetArea);
    merged = false;
    for (int i = 0; i < shapeCount; ++i) merged |= AbsorbNeighbour(lstShape, i, shapeCount);
  }
}

void MergeShape(Shape& lstVertex1, const Shape& lstVertex2) {
  const auto edges = FindSharedEdge(lstVertex1, lstVertex2);
  if (!edges) return;
  // Starts where the second shape's shared edge ends and goes all the way round to where it
  // starts. Inserted after the start of the first shape's edge, it replaces that edge with the
  // outline of the second shape.
  const Shape detour = Walk(lstVertex2, edges->second + 1, Count(lstVertex2));
  lstVertex1.insert(lstVertex1.begin() + edges->first + 1, detour.begin(), detour.end());
  DeleteUselessVertex(lstVertex1);
}

void DeleteUselessVertex(Shape& lstVertex) {
  for (int i = 0; i < Count(lstVertex); ++i) {
    const Position2D before = At(lstVertex, i - 1), here = lstVertex[i],
                     after = At(lstVertex, i + 1);
    // Equal points and vertical runs are tested first, so that the slopes are never 0 / 0.
    if (here == before || here == after || (here.x == before.x && here.x == after.x) ||
        Slope(before, here) == Slope(here, after)) {
      lstVertex.erase(lstVertex.begin() + i);
    }
  }
}

void DeleteUselessVertex(Tiling& lstShape) {
  for (Shape& shape : lstShape) DeleteUselessVertex(shape);
}

}  // namespace cabinet::GraphLogicProxy
