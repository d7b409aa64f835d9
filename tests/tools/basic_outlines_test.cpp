#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "games/packing/boards.h"
#include "games/tangram/basic_outlines.h"

namespace cabinet::tangram {
namespace {

using packing::Spots;

bool IsConnected(const Spots& piece) { return ConnectedParts(RegionOfCells(piece)).size() == 1; }

TEST(BasicOutlines, CutsCoverTheOutlineWithConnectedPiecesOfLikeSize) {
  struct Case {
    std::string_view name;
    int count;
  };
  const std::vector<BasicOutline> outlines = BasicOutlines();
  for (auto [name, count] :
       {Case{"heart", 5}, {"letter A", 8}, {"phone", 10}, {"helicopter", 16}}) {
    const auto outline = std::ranges::find(outlines, name, &BasicOutline::name);
    ASSERT_NE(outline, outlines.end()) << name;
    Random random(7);
    std::vector<Spots> pieces;
    for (int attempt = 0; attempt < 2000 && pieces.empty(); ++attempt) {
      pieces = CutIntoPolyominoes(outline->cells, count, 4, random);
    }
    ASSERT_EQ(std::ssize(pieces), count) << name;

    std::multiset<std::pair<int, int>> covered;
    for (const Spots& piece : pieces) {
      EXPECT_TRUE(IsConnected(piece)) << name;
      EXPECT_GE(piece.size(), 3u) << name;
      const IVec2 extent = packing::Extent(piece);
      EXPECT_LE(std::max(extent.x, extent.y), 4) << name;
      for (IVec2 cell : piece) covered.insert({cell.x, cell.y});
    }
    std::multiset<std::pair<int, int>> wanted;
    for (IVec2 cell : outline->cells) wanted.insert({cell.x, cell.y});
    EXPECT_EQ(covered, wanted) << name << ": every cell once";
  }
}

TEST(BasicOutlines, GivesNothingForMorePiecesThanCells) {
  Random random(1);
  const Spots cells{{0, 0}, {1, 0}, {2, 0}};
  EXPECT_TRUE(CutIntoPolyominoes(cells, 4, 4, random).empty());
  EXPECT_TRUE(CutIntoPolyominoes(cells, 0, 4, random).empty());
}

}  // namespace
}  // namespace cabinet::tangram
