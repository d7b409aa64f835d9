/*
 * Lays kits of 3, 7 and 14 tangram pieces at random and checks the resulting boards, then compares
 * the looks of two outlines. Pieces are recognised by their traced shape, since the result does
 * not say which is which.
 */
#include <gmock/gmock.h>

#include "games/packing/boards.h"
#include "games/tangram/classic_silhouettes.h"

namespace cabinet::tangram {
namespace {

using enum ClassicPiece;

// Spots alone cannot tell the middle triangle from the square, as both have 4; the corners, 3
// against 4, can.
struct Shape {
  int spots, corners;
  auto operator<=>(const Shape&) const = default;
};

Shape ShapeOf(ClassicPiece piece) {
  switch (piece) {
    case LARGE: return {8, 3};
    case MIDDLE: return {4, 3};
    case SMALL: return {2, 3};
    // The square and the parallelogram share this shape, so swapping one for the other would go
    // unnoticed.
    default: return {4, 4};
  }
}

TEST(ClassicSilhouettes, TheBoardIsTiledOnceByExactlyThePiecesAsked) {
  const std::vector<ClassicPiece> set{LARGE, LARGE, MIDDLE, SMALL, SMALL, SQUARE, PARALLELOGRAM};
  std::vector<ClassicPiece> twoSets = set;
  twoSets.insert(twoSets.end(), set.begin(), set.end());
  const std::vector<std::vector<ClassicPiece>> kits{{LARGE, LARGE, MIDDLE}, set, twoSets};

  for (const auto& kit : kits) {
    std::vector<Shape> wanted;
    for (ClassicPiece piece : kit) wanted.push_back(ShapeOf(piece));
    std::ranges::sort(wanted);
    int made = 0;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      Random random(seed);
      const auto laid = LaySilhouette(kit, random);
      // A seed may yield no layout; the count after the loop keeps such skips from emptying the
      // test.
      if (!laid) continue;
      ++made;
      SCOPED_TRACE(testing::Message() << kit.size() << " pieces, seed " << seed);

      std::vector<Shape> shapes;
      Region covered;
      for (const Region& piece : laid->pieces) {
        const auto outline = Trace(piece);
        ASSERT_TRUE(outline.has_value());
        shapes.push_back(
            {static_cast<int>(piece.size()), static_cast<int>(outline->outer.vertices.size())});
        covered.insert(covered.end(), piece.begin(), piece.end());
      }
      // Pieces may come back in another order than the kit's, so both lists are sorted before they
      // are compared.
      std::ranges::sort(shapes);
      EXPECT_EQ(shapes, wanted);
      EXPECT_EQ(packing::Moved(covered, {}), packing::Moved(laid->board, {}));

      const auto board = Trace(laid->board);
      ASSERT_TRUE(board.has_value());
      EXPECT_TRUE(board->holes.empty());
      // The division drops the remainder, so the corner may lie off zero by less than one unit.
      EXPECT_EQ(packing::Corner(laid->board) / SPOTS_PER_UNIT, IVec2());
    }
    EXPECT_GT(made, 10) << kit.size() << " pieces";
  }
}

TEST(ClassicSilhouettes, AMirroredOutlineLooksBetterThanALopsidedOne) {
  // Alike in size, area and corners, and wide enough that the axis lies far from the grid's edge.
  EXPECT_GT(LookOf(RegionOfPicture("d######b ########")),
            LookOf(RegionOfPicture("d####### #######p")));
}

}  // namespace
}  // namespace cabinet::tangram
