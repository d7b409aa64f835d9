/*
 * Checks the cutting of a rectangle into polygons and the merging of these back into fewer. The
 * total area is the common measure: RandomShapeHandle fills the rectangle, and neither SplitQuad
 * nor MergeShape may lose or double any of it.
 */
#include "core/util/graph_logic_proxy.h"

#include <gmock/gmock.h>

namespace cabinet::GraphLogicProxy {
namespace {

float TotalArea(const Tiling& tiling) {
  float area = 0;
  for (const Shape& shape : tiling) area += GetArea(shape);
  return area;
}

Shape Square(float x, float y) { return {{x, y}, {x + 2, y}, {x + 2, y + 2}, {x, y + 2}}; }

TEST(GraphLogicProxy, ATilingFillsItsRectangleThroughSplitsAndMerges) {
  // Sizes run from 2 by 5 to 11 by 14, and four shapes must be reachable by merging in each of
  // them.
  for (int size = 2; size < 12; ++size) {
    Tiling tiling = RandomShapeHandle(0, size, size + 3);
    for (const Shape& shape : tiling) EXPECT_GT(GetArea(shape), 0);
    EXPECT_EQ(TotalArea(tiling), size * (size + 3));
    SplitQuad(tiling);
    EXPECT_EQ(TotalArea(tiling), size * (size + 3));
    MergeShape(tiling, 4);
    EXPECT_EQ(tiling.size(), 4u);
    EXPECT_EQ(TotalArea(tiling), size * (size + 3));
  }
}

TEST(GraphLogicProxy, SplitsAtTheDentAndKeepsEveryVertex) {
  // The vertex (2, 2) is dented inwards. The cut runs from there to (0, 0), so both parts contain
  // these two points and no new vertex is made.
  Tiling tiling{{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}};
  SplitQuad(tiling);
  EXPECT_EQ(tiling, (Tiling{{{2, 2}, {0, 4}, {0, 0}}, {{0, 0}, {4, 0}, {4, 4}, {2, 2}}}));
}

TEST(GraphLogicProxy, OnlyShapesThatShareAStretchOfEdgeMerge) {
  struct Case {
    Shape other;
    std::size_t left;
  };
  // The square at (1, 2) shares only half an edge, which is enough. A common corner, a gap and a
  // square lying exactly on the other all leave two shapes.
  for (const auto& [other, left] : {Case{Square(2, 0), 1},
                                    {Square(1, 2), 1},
                                    {Square(2, 2), 2},
                                    {Square(5, 0), 2},
                                    {Square(0, 0), 2}}) {
    Tiling tiling{Square(0, 0), other};
    MergeShape(tiling, 1);
    EXPECT_EQ(tiling.size(), left);
    EXPECT_EQ(TotalArea(tiling), 8);
  }
}

TEST(GraphLogicProxy, DropsRepeatedAndStraightVertices) {
  // The points (1, 0) and (2, 1) lie on straight edges and (0, 2) comes twice, so four corners
  // remain.
  Shape shape{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 2}};
  DeleteUselessVertex(shape);
  EXPECT_EQ(shape, Square(0, 0));
  EXPECT_THAT(GetRect(shape), testing::ElementsAre(0, 0, 2, 2));
}

}  // namespace
}  // namespace cabinet::GraphLogicProxy
