/*
 * Checks the placing rules of two shape puzzles, and the packing rating, on boards small enough to
 * work out by hand. Each fixture owns a model and a rules proxy built on it, so a test can change
 * the model later and the proxy's next answer reflects it. Pieces are put down with Place, then
 * CanPlaceShape and the searches for a landing place are asked about the result. The reader tests
 * spoil one thing in a level and expect a refusal with a single logged problem.
 */
#include <gmock/gmock.h>

#include "games/packing/packing.h"
#include "games/shapes/block/rules/block_model_proxy.h"
#include "games/shapes/tangram/rules/tangram_model_proxy.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet {
namespace {

using geo::Point, geo::Polygon;
using testing::ElementsAre;

// Corners run along x first, then along y. The order matters: the tangram reader refuses a
// container whose corners are reversed.
Polygon Box(double x, double y, double width, double height) {
  return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

/// Six by six, with a hole at (4, 4), a unit square and a square of two.
class TangramRules : public testing::Test {
 protected:
  // Pieces are drawn from the origin, and lstStandardPos says where each belongs. With selectIndex
  // 0 the unit square is the one being moved.
  tangram::TangramModel model{.levelData = {{.lineCount = 6,
                                             .columnCount = 6,
                                             .canPlaceContainer = Box(0, 0, 6, 6),
                                             .lstHollowedPolygon = {Box(4, 4, 1, 1)},
                                             .lstPolygon = {Box(0, 0, 1, 1), Box(0, 0, 2, 2)},
                                             .lstStandardPos = {{2, 0}, {0, 0}}}},
                              .selectIndex = 0};
  tangram::TangramLevelData& level = *model.levelData;
  tangram::TangramModelProxy rules{model};
};

// Piece 1 ends at x 2 and piece 0 starts at 3, so a box at 2 fits exactly while one at 1.8 cuts in
// by 0.2. The box around the hole has no corner inside it, so testing corners alone would let it
// through.
TEST_F(TangramRules, PiecesMayTouchButNotOverlap) {
  rules.Place(0, {3, 0});
  rules.Place(1, {0, 0});
  struct Case {
    const char* what;
    Polygon polygon;
    bool fits;
  };
  for (const auto& [what, polygon, fits] : {
           Case{"beside a piece, along the edge", Box(2, 0, 1, 1), true},
           {"a little into a piece", Box(1.8, 0, 1, 1), false},
           {"inside a piece", Box(0.5, 0.5, 1, 1), false},
           {"exactly on a piece", Box(0, 0, 2, 2), false},
           {"over its own old place", Box(3.2, 0, 1, 1), true},
           {"beside the hole", Box(5, 4, 1, 1), true},
           {"around the hole", Box(3, 3, 3, 3), false},
           {"over the edge", Box(5.2, 0, 1, 1), false},
       }) {
    EXPECT_EQ(rules.CanPlaceShape(polygon), fits) << what;
  }
}

TEST_F(TangramRules, SnapPointsComeFirstByDistanceAndThenTheGridFromTheMiddle) {
  // The last is out of reach, and the two before it are equally near.
  level.basePoint = {{0, 4}, {2.75, 5.5}, {0.25, 4.5}, {2.6, 6.6}};
  // The held square's far corner (2, 5.5) is 0.75 from the point (2.75, 5.5), hence (1.75, 4.5).
  // The grid part opens with (1, 4); its neighbours follow by how near the piece's centre comes to
  // the board's middle (3, 3): 0.71 for (2, 3), 1.58 for (1, 3) and (2, 4). (0, 4) stands in both
  // parts, as repeats are kept.
  EXPECT_THAT(rules.GetAroundPos({1, 4.5}, {1, 1}),
              ElementsAre(Point(1.75, 4.5), Point(0.25, 4.5), Point(0, 4), Point(1, 4), Point(2, 3),
                          Point(1, 3), Point(2, 4), Point(0, 3), Point(2, 5), Point(0, 4),
                          Point(1, 5), Point(0, 5)));
  // (4, 4) is the hole, so the neighbour nearest the middle is taken. From (8, 2) even the closest
  // cells start at x 7, off the board.
  EXPECT_EQ(rules.FindLanding({4, 4}, {1, 1}), Point(3, 3));
  EXPECT_EQ(rules.FindLanding({8, 2}, {1, 1}), std::nullopt);
}

TEST_F(TangramRules, AGuideTakesOnlyTheAnswerInOrder) {
  level.lstGuideTransition = {"tGuide0", "tGuide1"};
  EXPECT_FALSE(rules.CanSelect(1));
  // The answer is at 2, and a slip of 0.05 passes. On this empty board 2.2 would fit by the plain
  // rules, so only the guide refuses it.
  EXPECT_TRUE(rules.CanPlaceShape(Box(2.05, 0, 1, 1)));
  EXPECT_FALSE(rules.CanPlaceShape(Box(2.2, 0, 1, 1)));

  test::LogCapture log;
  model.selectIndex = -1;
  EXPECT_FALSE(rules.CanPlaceShape(Box(2, 0, 1, 1)));
  EXPECT_TRUE(log.Mentions("mode = 1 level = 1selectIndex = -1 {\"vertices\""));
}

TEST_F(TangramRules, ATipClearsItsPlaceAndStaysForGood) {
  rules.Place(1, {1, 0});
  EXPECT_THAT(rules.TipHandle()->displaced, ElementsAre(1));
  EXPECT_FALSE(rules.CanSelect(0));
  rules.Place(1, {0, 3});
  EXPECT_TRUE(rules.IsGameFinish()) << "any way to hold every piece wins";
  EXPECT_THAT(rules.ResetHandle(), ElementsAre(1));
  EXPECT_TRUE(model.IsPlaced(0));
}

TEST_F(TangramRules, TheReaderKeepsWhatIsWrittenAndRefusesWhatCannotBePlayed) {
  level.basePoint = {{0.5, 1}};
  const std::string text = ToText(level);
  EXPECT_EQ(tangram::ParseTangramLevel(text), level);
  // The renamed key leaves no lineCount and a mode of 6 in the text: the count falls back to 10,
  // and mode still comes out as 1.
  const auto bare = tangram::ParseTangramLevel(ReplaceAll(text, "lineCount", "mode"));
  EXPECT_EQ(std::pair(bare->lineCount, bare->mode), std::pair(10, 1));

  using Level = tangram::TangramLevelData;
  // Each entry spoils a fresh copy. The last one lengthens both lists, so it is the nineteen
  // pieces that are refused and not unequal lengths.
  for (void (*spoil)(Level&) : std::initializer_list<void (*)(Level&)>{
           [](Level& l) { l.lstStandardPos.pop_back(); },
           [](Level& l) { l.lstPolygon[0] = {}; },
           [](Level& l) { l.lstPolygon[0] = Box(1, 0, 1, 1); },
           [](Level& l) { std::ranges::reverse(l.canPlaceContainer.vertices); },
           [](Level& l) { l.columnCount = 0; },
           [](Level& l) { l.lstPolygon.resize(19, Box(0, 0, 1, 1)), l.lstStandardPos.resize(19); },
       }) {
    Level spoilt = level;
    spoil(spoilt);
    test::LogCapture log;
    EXPECT_FALSE(tangram::ParseTangramLevel(ToText(spoilt))) << ToText(spoilt);
    EXPECT_EQ(log.problems.size(), 1);
  }
}

/// Four by three without its last cell, and two corners that interlock.
class BlockRules : public testing::Test {
 protected:
  // Cells are listed row by row, so the missing one is (3, 2), and tipPos 1 is (1, 0). There the
  // second shape covers (2, 0), (1, 1) and (2, 1), clear of the first one at (0, 0).
  static constexpr char TEXT[] = R"({"levelType":7,"mapWidth":4,"mapHeight":3,
      "lstMapGrid":[1,1,1,1, 1,1,1,1, 1,1,1,0],
      "lstShape":[{"width":2,"height":2,"lstGrid":[1,1,1,0],"tipPos":0},
                  {"width":2,"height":2,"lstGrid":[0,1,1,1],"tipPos":1}]})";
  block::BlockModel model{.levelData = block::ParseBlockLevel(TEXT).value()};
  block::BlockModelProxy rules{model};
};

TEST_F(BlockRules, OnlyCoveredCellsCountButTheWholeGridMustBeOnTheBoard) {
  // At (2, 1) only the first shape's empty cell falls on the missing (3, 2); the second shape
  // would cover it.
  EXPECT_TRUE(rules.CanPlaceShape(2, 1, 0));
  EXPECT_FALSE(rules.CanPlaceShape(2, 1, 1));
  EXPECT_FALSE(rules.CanPlaceShape(3, 0, 0));
  rules.Place(0, {0, 0});
  EXPECT_TRUE(rules.CanPlaceShape(1, 0, 1));
  EXPECT_FALSE(rules.CanPlaceShape(0, 0, 1));
  // Shape 0 meets only itself, at (1, 0), and its own cells do not block it.
  EXPECT_TRUE(rules.CanPlaceShape(1, 0, 0));

  model.mode = model.level = 1;
  EXPECT_FALSE(rules.CanPlaceShape(2, 0, 1)) << "the guide takes only the answer";
}

TEST_F(BlockRules, AShapeSnapsWithinTwoCellsAndTiesGoLeftThenUp) {
  EXPECT_EQ(rules.GetNearestCanPlacePos({-2, 1}, 0), IVec2(0, 1));
  EXPECT_EQ(rules.GetNearestCanPlacePos({-2.5, 1}, 0), std::nullopt);
  EXPECT_EQ(rules.GetNearestCanPlacePos({0.5, 0.5}, 0), IVec2(0, 0));
  // (2, 1) would cover the missing cell. (1, 1) and (2, 0) are both one step away, and left goes
  // before up.
  EXPECT_EQ(rules.GetNearestCanPlacePos({2, 1}, 1), IVec2(1, 1));
}

TEST_F(BlockRules, ATipClearsItsPlaceAndOutlastsAReset) {
  rules.Place(1, {0, 0});
  EXPECT_THAT(rules.TipHandle()->displaced, ElementsAre(1));
  rules.Place(1, {2, 0});
  EXPECT_THAT(rules.ResetHandle(), ElementsAre(1));
  EXPECT_EQ(rules.GetUnplaceShapeIndex(), 1);
}

TEST_F(BlockRules, TheReaderKeepsWhatIsWrittenAndRefusesWhatCannotBePlayed) {
  EXPECT_EQ(model.levelData.levelType, block::BlockLevelType::Rect);
  EXPECT_EQ(block::ParseBlockLevel(ToText(model.levelData)), model.levelData);
  for (auto [from, to] : {std::pair{"\"mapWidth\":4", "\"mapWidth\":0"},
                          {"[0,1,1,1]", "[0,1,1]"},
                          {"[0,1,1,1]", "[0,0,0,0]"},
                          {"\"tipPos\":1", "\"tipPos\":3"},
                          {"\"tipPos\":1", "\"tipPos\":-1"},
                          {"lstShape", "shapes"}}) {
    test::LogCapture log;
    EXPECT_FALSE(block::ParseBlockLevel(ReplaceAll(TEXT, from, to))) << to;
    EXPECT_EQ(log.problems.size(), 1);
  }
}

// The standing piece goes at either end, which makes two ways; swapping the equal lying pieces
// adds none. The last set also covers six cells, but two standing pieces leave one column, too
// narrow for a lying one.
TEST(PackingRating, CountsEachWayOnceWithoutTurningPieces) {
  const packing::Spots board{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  const packing::Spots lying{{0, 0}, {1, 0}}, standing{{5, 5}, {5, 6}};
  EXPECT_EQ(packing::Rate(board, {lying, lying, standing}).ways, 2);
  EXPECT_EQ(packing::Rate(board, {standing, standing, standing}).ways, 1);
  EXPECT_EQ(packing::Rate(board, {lying, standing, standing}).ways, 0);
}

}  // namespace
}  // namespace cabinet
