/*
 * Tests the rules of the flow puzzle without a window: reading levels, the neighbours on a
 * hexagonal grid, and how FlowLinks turns a finger's cells into paths. Most link tests use one
 * five by five board with a bridge, and Player sends it gestures and counts the undo and cut
 * events. A gesture starts on the first cell, is redrawn after every step and takes effect on
 * other paths when the finger lifts. PathOf gives the stored path, Shown what a cell displays
 * meanwhile.
 */
#include <gmock/gmock.h>

#include "games/pipes/flow/rules/flow_links.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet::flow {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Shape = PathPiece::Shape;

// Indices into the answers of BridgeLevel. UPPER runs from 20 up the left side and along the top
// to 3.
constexpr int ACROSS = 0, DOWN = 1, UPPER = 2;

//  2  2  2  2  3      Colour 0 crosses the bridge at cell 12 left–right, colour 1 up–down.
//  2  0  1  1  3
//  2  0  +  0  3
//  2  1  1  0  3
//  2  3  3  3  3
FlowLevelData BridgeLevel() {
  // The answers hold 5 + 5 + 8 + 8 = 26 cells for a board of 25, because both bridge paths list
  // cell 12.
  return {.levelType = FlowLevelType::Briedges,
          .width = 5,
          .height = 5,
          .lstGridData = std::vector(25, FlowGridState::Normal),
          .lstBridgeIndex = {12},
          .lstAnswer = {{{6, 11, 12, 13, 18}},
                        {{8, 7, 12, 17, 16}},
                        {{20, 15, 10, 5, 0, 1, 2, 3}},
                        {{4, 9, 14, 19, 24, 23, 22, 21}}}};
}

/// Plays as the window does, redrawing after every step.
struct Player : FlowLinks, Tracked {
  explicit Player(FlowLevelData level = BridgeLevel()) : FlowLinks(std::move(level)) {
    onUndo.Add({this, [this] { ++undos; }});
    onCutOtherLine.Add({this, [this] { ++cuts; }});
  }

  // A colour that is still selected means the finger is down, so a second Drag without a Lift goes
  // on with the same gesture. A failed ASSERT_TRUE returns from Drag alone, not from the test.
  void Drag(const Path& cells) {
    for (int cell : cells) {
      if (SelectedColor() == NO_COLOR) {
        ASSERT_TRUE(StartLink(cell));
      } else {
        OnLink(cell);
      }
      RefreshAllLine();
    }
  }
  void Lift() {
    EndLink();
    RefreshAllLine();
  }
  void Draw(const Path& cells) {
    Drag(cells);
    Lift();
  }

  int undos = 0, cuts = 0;
};

TEST(FlowLevel, ReadsBackWhatWasWrittenAndNeedsNoOptionalList) {
  FlowLevelData level = BridgeLevel();
  level.lstWarpLine = {1, 3};
  EXPECT_EQ(ParseFlowLevel(ToText(level)), level);
  EXPECT_EQ(ParseFlowLevel(ReplaceAll(ToText(level), R"("lstWarpColumn":[],)", "")), level);
}

TEST(FlowLevel, OneThatCannotBePlayedIsLoggedAndRefused) {
  // Each pair damages the written text in one place, for example a width of 10, which asks for 50
  // cells where 25 are listed, a step from 12 to 18, which are not neighbours, or a path that
  // stops before 18. The patterns must match what ToText writes, or the level stays whole and the
  // case fails.
  const std::pair<const char*, const char*> damages[] = {
      {"}]}", ""},
      {R"("width":5)", R"("width":10)"},
      {R"("height":5)", R"("height":4)"},
      {R"("levelType":2)", R"("levelType":1)"},
      {R"("lstGridData":[1)", R"("lstGridData":[0)"},
      {"[12]", "[12,12]"},
      {"[12]", "[12,6]"},
      {"[12]", "[]"},
      {"[6,11,12,13,18]", "[]"},
      {"[6,11,12,13,18]", "[6,11,12,13,99]"},
      {"[6,11,12,13,18]", "[6,11,12,18,13]"},
      {"[6,11,12,13,18]", "[6,11,12,13]"},
  };
  for (const auto& [from, to] : damages) {
    const test::LogCapture log;
    EXPECT_FALSE(ParseFlowLevel(ReplaceAll(ToText(BridgeLevel()), from, to))) << from << to;
    EXPECT_TRUE(log.Mentions("bad level"));
  }
}

TEST(FlowGrid, EvenColumnsOfHexagonsSitLower) {
  FlowLevelData level = BridgeLevel();
  level.levelType = FlowLevelType::Hexes;
  const FlowGrid grid(level);
  struct Case {
    int cell;
    std::vector<int> around, angles;
  };
  // Angles run clockwise from straight up. Cell 17 is in column 2, which sits lower, so its row
  // neighbours 16 and 18 lie above it at 300 and 60; for cell 16 in column 1 they lie below, at
  // 240 and 120.
  for (const auto& [cell, around, angles] :
       {Case{17, {16, 18, 21, 23, 22, 12}, {300, 60, 240, 120, 180, 0}},
        {16, {15, 17, 10, 12, 21, 11}, {240, 120, 300, 60, 180, 0}},
        {0, {1, 6, 5}, {60, 120, 180}}}) {
    ASSERT_EQ(grid.GetAroundGridList(cell), around);
    for (std::size_t i = 0; i < around.size(); ++i) {
      EXPECT_EQ(grid.AngleToward(cell, around[i]), angles[i]) << cell << " to " << around[i];
    }
  }
}

TEST(FlowLinks, ThePathFollowsTheFingerAsFarAsTheRulesAllow) {
  struct Case {
    const char* what;
    Path finger, path;
  };
  const Case cases[] = {
      {"skipped cells are filled", {20, 0}, {20, 15, 10, 5, 0}},
      {"dragging back shortens", {20, 0, 10}, {20, 15, 10}},
      {"another colour's dot is only approached", {20, 6}, {20, 15, 10, 5}},
      {"a finished path grows no further", {3, 0, 20, 22}, {3, 2, 1, 0, 5, 10, 15, 20}},
      {"a route is cut off at the goal", {6, 11, 12, 13, 23}, {6, 11, 12, 13, 18}},
      {"a bridge is left straight on", {6, 11, 12, 17}, {6, 11, 12, 13, 18}},
  };
  for (const auto& [what, finger, path] : cases) {
    Player player;
    player.Drag(finger);
    // Read before the finger lifts, since lifting can still lengthen or drop a path. In the bridge
    // case the finger turns down to 17, but the path must cross to 13, and from there the goal 18
    // is the next cell towards the finger.
    EXPECT_EQ(player.PathOf(player.SelectedColor()), path) << what;
  }
}

TEST(FlowLinks, LiftingJoinsAPathBesideItsGoalAndDropsALoneDot) {
  Player player;
  EXPECT_FALSE(player.StartLink(0));
  // The path stops at 11, next to its other dot 6, and lifting adds that last cell.
  player.Draw({18, 13, 12, 11});
  EXPECT_THAT(player.PathOf(ACROSS), ElementsAre(18, 13, 12, 11, 6));
  player.Draw({6});
  EXPECT_THAT(player.PathOf(ACROSS), IsEmpty());
}

TEST(FlowLinks, AGestureCountsOneUndoHoweverOftenItShortens) {
  Player player;
  player.Draw({20, 0});
  player.Draw({0, 1});
  EXPECT_EQ(player.undos, 0);
  // The gesture shortens the path three times but raises one undo; extending it before raised
  // none.
  player.Draw({5, 10, 15});
  EXPECT_EQ(player.undos, 1);
  player.Draw({20});
  EXPECT_EQ(player.undos, 2);
}

TEST(FlowLinks, ACutIsOnlyShownUntilTheFingerLifts) {
  Player player;
  player.Draw({20, 0, 3});
  // Colour 0 enters cells 1 and 0 of a finished path, one cut each. What is left is shown as 20 to
  // 5 with its tail pointing down, and the far end 3 falls back to a dot.
  player.Drag({6, 1, 0});
  EXPECT_EQ(player.cuts, 2);
  EXPECT_EQ(player.Shown(5).main, (PathPiece{Shape::TAIL, UPPER, 180}));
  EXPECT_EQ(player.Shown(3).main, (PathPiece{Shape::DOT, UPPER}));
  EXPECT_EQ(player.Shown(2).main, PathPiece());

  // The finger withdraws from the crossed cells before lifting, so the cut path comes back whole.
  player.Drag({6, 7});
  player.Lift();
  EXPECT_TRUE(player.IsLinkComplete(UPPER));
  player.Draw({6, 5});
  EXPECT_THAT(player.PathOf(UPPER), ElementsAre(20, 15, 10));
  // Cutting at 15 leaves just the dot 20, and a lone dot is no path.
  player.Draw({16, 15});
  EXPECT_THAT(player.PathOf(UPPER), IsEmpty());
}

TEST(FlowLinks, PathsShareABridgeOnlyCrosswise) {
  Player player;
  player.Draw({8, 7, 12, 17, 16});
  player.Drag({6, 11, 12});
  EXPECT_EQ(player.Shown(12).main, (PathPiece{Shape::BODY, DOWN, 0, 180}));
  player.Drag({13, 18});
  player.Lift();
  EXPECT_EQ(player.Shown(12).second, (PathPiece{Shape::BRIDGE, ACROSS}));
  EXPECT_TRUE(player.IsLinkComplete(DOWN));
  EXPECT_EQ(player.cuts, 0);

  // Colour 3 comes up from 17 into the bridge, the same way as colour 1, and cuts it back to 8 and
  // 7. Colour 0 crosses sideways and stays complete.
  player.Draw({21, 22, 17, 12});
  EXPECT_THAT(player.PathOf(DOWN), ElementsAre(8, 7));
  EXPECT_TRUE(player.IsLinkComplete(ACROSS));
}

TEST(FlowLinks, ATipCutsItsWayAndThenCannotBeChanged) {
  Player player;
  player.Draw({20, 15, 10, 11});
  EXPECT_EQ(player.TipHandle(), ACROSS);
  EXPECT_THAT(player.PathOf(UPPER), ElementsAre(20, 15, 10));

  for (int cell : {6, 11, 12}) EXPECT_FALSE(player.StartLink(cell)) << cell;
  // The path may not enter a cell that the tip has laid. The reset then clears it and keeps the
  // tip.
  player.Draw({10, 11});
  player.ResetHandle();
  EXPECT_EQ(player.PathOf(ACROSS), player.Answer(ACROSS).lstGridIndex);
  EXPECT_THAT(player.PathOf(UPPER), IsEmpty());
}

TEST(FlowLinks, JoiningEveryPairWinsOnlyWithEveryCellCovered) {
  FlowLevelData level = BridgeLevel();
  level.height = 2;
  level.lstGridData.resize(10);
  // Cell 12 does not exist on a board of ten cells, so its bridge has to go as well.
  level.lstBridgeIndex = {};
  level.lstAnswer = {{{0, 5, 6, 7, 2, 1}}, {{3, 8, 9, 4}}};
  Player player(level);
  player.Draw({0, 1});
  player.Draw({3, 8, 9, 4});
  EXPECT_FALSE(player.IsSolved());
  // Both pairs are joined, though 2, 5, 6 and 7 are bare, so no colour is open for a tip. Drawing
  // the first pair the long way round covers them.
  EXPECT_EQ(player.TipHandle(), std::nullopt);
  player.Draw({0, 5, 6, 7, 2, 1});
  EXPECT_TRUE(player.IsSolved());
}

}  // namespace
}  // namespace cabinet::flow
