/*
 * Checks how an outline made of cells is cut into rectangles under a plan that limits the pieces,
 * the single cells and the longest side. Each test goes through one helper that retries the random
 * cutter, so an empty result means that many attempts failed. The first test cuts real outlines
 * and checks the pieces, and the other two try small boards on either side of the limits.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "games/packing/boards.h"
#include "games/tangram/basic_outlines.h"

namespace cabinet::tangram {
namespace {

using packing::Spots;

Spots Bar(IVec2 size) { return packing::CellSet(size, true).Cells(); }

/// The first cut that some attempt finds, or nothing.
std::vector<Spots> Cut(const Spots& cells, const CutPlan& plan) {
  // The fixed seed makes each call repeat the same attempts, so a failure can be reproduced.
  Random random(7);
  std::vector<Spots> pieces;
  for (int attempt = 0; attempt < 200 && pieces.empty(); ++attempt) {
    pieces = CutIntoRectangles(cells, plan, random);
  }
  return pieces;
}

TEST(BasicOutlines, CutsCoverTheOutlineWithRectanglesOfVariedSizes) {
  struct Case {
    std::string_view name;
    CutPlan plan;
  };
  const std::vector<BasicOutline> outlines = BasicOutlines();
  for (auto [name, plan] : {Case{"heart", {6}},
                            {"letter A", {8}},
                            {"phone", {9}},
                            {"pine", {8, 1}},
                            {"queen", {16, 0, 6}}}) {
    const auto outline = std::ranges::find(outlines, name, &BasicOutline::name);
    ASSERT_NE(outline, outlines.end()) << name;
    const std::vector<Spots> pieces = Cut(outline->cells, plan);
    // This also stops on an empty result, before the checks on the pieces could pass over nothing.
    ASSERT_EQ(std::ssize(pieces), plan.pieces) << name;

    // A multiset keeps repeats, so a cell covered twice differs from the outline just as a missing
    // one does.
    std::multiset<std::pair<int, int>> covered;
    std::set<std::pair<int, int>> sizes;
    int singles = 0;
    for (const Spots& piece : pieces) {
      const IVec2 extent = packing::Extent(piece);
      const int thin = std::min(extent.x, extent.y), thick = std::max(extent.x, extent.y);
      EXPECT_EQ(std::ssize(piece), extent.x * extent.y) << name << ": a rectangle";
      EXPECT_LE(thick, plan.longest) << name;
      // A side longer than 4 allows a thickness of 2, a shorter one 3: 6 by 2 and 4 by 3 pass, 5
      // by 3 does not.
      EXPECT_LE(thin, thick > 4 ? 2 : 3) << name;
      singles += piece.size() == 1;
      sizes.insert({extent.x, extent.y});
      for (IVec2 cell : piece) covered.insert({cell.x, cell.y});
    }
    std::multiset<std::pair<int, int>> wanted;
    for (IVec2 cell : outline->cells) wanted.insert({cell.x, cell.y});
    EXPECT_EQ(covered, wanted) << name << ": every cell once";
    EXPECT_LE(singles, plan.singles) << name;
    EXPECT_GE(sizes.size(), 4u) << name;
  }
}

TEST(BasicOutlines, GivesNothingWhereNoRectanglesFit) {
  struct Case {
    const char* what;
    Spots cells;
    CutPlan plan;
  };
  // Each case breaks one limit. Two pieces without singles need at least four cells, and a bar of
  // three has too few; the 3 by 5 bar is within the longest side of 6 but thicker than 2.
  for (const auto& [what, cells, plan] :
       std::vector<Case>{{"more pieces than dominoes", Bar({3, 1}), {2}},
                         {"no pieces", Bar({3, 1}), {0}},
                         {"a single cell", Bar({1, 1}), {1}},
                         {"a bent three", {{0, 0}, {1, 0}, {0, 1}}, {1, 1}},
                         {"a bar too long", Bar({5, 1}), {1}},
                         {"a long bar too thick", Bar({3, 5}), {1, 0, 6}},
                         {"the pine without a single cell", {}, {8}}}) {
    Spots board = cells;
    // An empty board stands for the pine, which the first test cuts with one single allowed and
    // which must fail here with none.
    if (board.empty()) {
      const std::vector<BasicOutline> outlines = BasicOutlines();
      board = std::ranges::find(outlines, "pine", &BasicOutline::name)->cells;
    }
    EXPECT_TRUE(Cut(board, plan).empty()) << what;
  }
}

TEST(BasicOutlines, TakesWhatThePlanLetsIn) {
  struct Case {
    Spots cells;
    CutPlan plan;
  };
  for (const auto& [cells, plan] : std::vector<Case>{{Bar({1, 1}), {1, 1}},
                                                     {Bar({2, 1}), {1, 1}},
                                                     {Bar({6, 2}), {1, 0, 6}},
                                                     {Bar({4, 3}), {1}}}) {
    EXPECT_THAT(Cut(cells, plan), testing::ElementsAre(cells));
  }
}

}  // namespace
}  // namespace cabinet::tangram
