/*
 * Checks the weave rules on the model alone, with no window: reading a level, moving, matching the
 * goal, the two-figure modes and tips. Points are numbered in rows of five, as drawn below. A move
 * takes a line and a point, and puts two lines from the old ends to that point in its place. Undo,
 * reset and tips then work on the moves made.
 */
#include <gmock/gmock.h>

#include "games/weave/weave_player.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

//  0  1  2  3  4
//  5  6  7  8  9
// 10 11 12 13 14
// 15 16 17 18 19
// 20 21 22 23 24
namespace cabinet::weave {
namespace {

using Lines = std::vector<Line>;
using testing::UnorderedElementsAreArray;

TEST(WeaveFormat, ABadTextIsLoggedAndRefused) {
  const std::string good =
      R"({"levelMode": 1, "lstGoalLine": [[0, 7]], "lstInitLine": [[0, 4]], "lstTips": [[0, 4, 7]]})";
  ASSERT_TRUE(ParseWeaveLevel(good));
  // The text is first read unchanged, so each failure comes from its one replacement: 25 is past
  // the last point 24, [4, 4] has no length, and the last case leaves a tip one number short.
  for (const auto& [from, to] :
       std::vector<std::pair<const char*, const char*>>{{"}", ""},
                                                        {": 1", ": 3"},
                                                        {"[[0, 7]]", "[]"},
                                                        {"[0, 7]", "[0, 25]"},
                                                        {"[0, 4]", "[-1, 4]"},
                                                        {"[0, 4]", "[4, 4]"},
                                                        {"4, 7", "4"}}) {
    test::LogCapture log;
    EXPECT_FALSE(ParseWeaveLevel(ReplaceAll(good, from, to))) << from << " as " << to;
    EXPECT_EQ(log.problems.size(), 1u);
  }
}

TEST(WeaveModel, AMoveMayTouchButNeverCross) {
  struct Case {
    const char* name;
    int point;
    /// Empty when the move is refused.
    Lines result;
    std::vector<geo::Point> marks;
  };
  const Lines start{{21, 23}, {11, 13}, {1, 2}};
  for (const auto& [name, point, result, marks] :
       std::vector<Case>{{"free", 17, {{21, 17}, {23, 17}, {11, 13}, {1, 2}}},
                         {"onto itself", 22, {{21, 22}, {23, 22}, {11, 13}, {1, 2}}},
                         {"onto another", 12, {{21, 12}, {23, 12}, {11, 12}, {12, 13}, {1, 2}}},
                         {"through a vertex", 5, {{21, 5}, {23, 11}, {11, 5}, {11, 13}, {1, 2}}},
                         {"onto its own end", 21},
                         {"across another", 2, {}, {{1.5, 2}, {2.5, 2}}},
                         {"back over itself", 24, {}, {{3.5, 4}}}}) {
    SCOPED_TRACE(name);
    WeaveLineModel model = FreeModel({.lstInitLine = start});
    std::vector<geo::Point> found;
    ASSERT_EQ(model.CanAddLine(0, 0, point, &found), !result.empty());
    EXPECT_EQ(found, marks);
    if (result.empty()) continue;

    model.AddLine(0, 0, point);
    EXPECT_THAT(model.AllLines(), UnorderedElementsAreArray(result));
    model.UndoOnce(false);
    EXPECT_THAT(model.AllLines(), UnorderedElementsAreArray(start));
  }
}

TEST(WeaveModel, TheGoalIsMatchedAsAPictureWithNothingExtra) {
  const Lines goal{{2, 3}, {0, 1}, {1, 3}, {4, 20}};
  // Cuts and directions do not matter: 20-12 and 4-12 together make 4-20. The other figures stop
  // short at 2, run on to 4, or add 5-6.
  for (const auto& [figure, isComplete] :
       std::vector<std::pair<Lines, bool>>{{{{3, 0}, {20, 12}, {4, 12}}, true},
                                           {{{0, 2}, {4, 20}}, false},
                                           {{{0, 4}, {4, 20}}, false},
                                           {{{0, 3}, {4, 20}, {5, 6}}, false}}) {
    EXPECT_EQ(FreeModel({.lstGoalLine = goal, .lstInitLine = figure}).CheckComplete(), isComplete);
  }
}

TEST(WeaveModel, ACopyMirrorsEveryMoveAndBlocksNone) {
  WeaveLineModel model =
      FreeModel({.levelMode = WeaveLineLevelMode::COPY, .lstInitLine = {{5, 9}}});
  // Row r is mirrored to row 4 - r, so 22 becomes 2. The pulled lines cross the copy's, yet the
  // move is allowed.
  ASSERT_TRUE(TryMove(model, {{5, 9}, 22}));
  EXPECT_THAT(model.AllLines(),
              testing::ElementsAreArray(Lines{{5, 22}, {9, 22}, {15, 2}, {19, 2}}));
  model.Reset(false);
  EXPECT_EQ(model.AllLines(), (Lines{{5, 9}, {15, 19}}));

  model = FreeModel({.levelMode = WeaveLineLevelMode::DOUBLE, .lstInitLine = {{5, 9}}});
  EXPECT_TRUE(model.lstShowLine.at(1).empty());
  EXPECT_NE(model.lstColor.at(0), model.lstColor.at(1));
}

TEST(WeaveModel, TipsDropFreeMovesAndForceTheirOwn) {
  const std::vector<Move> tips{{{10, 14}, 2}, {{10, 2}, 0}, {{14, 2}, 4}, {{0, 2}, 6}};
  WeaveLineModel model = FreeModel({.lstInitLine = {{10, 14}}, .lstTips = tips});
  ASSERT_TRUE(TryMove(model, tips[0]));
  // Takes back the free move, then forces the first three tips one after another.
  model.TipOnce();
  EXPECT_EQ(model.ForcedMove(), tips[0]);
  EXPECT_FALSE(TryMove(model, {{10, 14}, 22}));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TryMove(model, tips[i]));
  ASSERT_TRUE(TryMove(model, {{0, 10}, 11}));

  // Reset drops only the free move to 11. Undoing a tipped move makes it the forced one again, and
  // the second tip uses up the list.
  model.Reset(false);
  EXPECT_EQ(model.lstOperationModel.size(), 3u);
  model.UndoOnce(false);
  EXPECT_EQ(model.ForcedMove(), tips[2]);
  model.TipOnce();
  EXPECT_FALSE(model.CanAddTipStep());
}

}  // namespace
}  // namespace cabinet::weave
