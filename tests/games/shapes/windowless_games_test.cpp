/*
 * Tests the rules of the gear, fire and shikaku games, mostly on models filled by hand: a test
 * sets levelData, calls Init to build the playing state from it, makes a move and reads the
 * outcome. The first test instead launches the app and enters the games in turn, so that their
 * shared models are filled from real levels. The level readers are tested apart, with texts that
 * they must refuse.
 */
#include "games/shapes/gear/rules/gear_game_model.h"
#include "games/shapes/ignis/rules/ignis_model.h"
#include "games/shapes/ignis/rules/math_tool.h"
#include "games/shapes/shikaku/rules/shikaku_game_model.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "progress/game_manager.h"
#include "progress/game_slt_info.h"
#include "support/app_test.h"

namespace cabinet {
namespace {

using WindowlessGames = test::AppTest;

// The selection has to be in place before ChangeGame, which is given only the game and not the
// level. Taking the problems with std::exchange at the end also empties the log of the three that
// are expected.
TEST_F(WindowlessGames, EnteringOneFillsItsModel) {
  Launch();
  for (GameName game : {GameName::GEAR, GameName::IGNIS, GameName::SHIKAKU, GameName::GEAR}) {
    GameSltInfo::inst() = {game, GameMode::EASY, 1};
    GameManager::inst().ChangeGame(game);
  }
  EXPECT_EQ(gear::GearGameModel::inst().lstInventory.size(), 1u);
  EXPECT_EQ(ignis::IgnisModel::inst().numberOfFires(), 1);

  auto& board = shikaku::ShikakuGameModel::inst();
  board.Tip();
  EXPECT_EQ(board.guideIndex, 1);
  board.Reset();
  board.Tip();
  EXPECT_TRUE(board.CheckGameComplete());
  EXPECT_TRUE(board.CheckFillComplete(1));

  // Gear twice and shikaku once asked for a window that is not registered; fire asks for none.
  EXPECT_EQ(std::exchange(log.problems, {}).size(), 3u);
}

TEST(WindowlessLevels, MalformedOnesAreRefused) {
  EXPECT_FALSE(gear::ParseGearLevel(R"({"lstGearData": [{"size": 9, "position": {}}]})"));
  EXPECT_FALSE(ignis::ParseIgnisLevel(R"({"shapes": [{"nodesId": [1]}]})"));
  EXPECT_FALSE(shikaku::ParseShikakuShapes(
      R"([{"width": 2, "height": 1, "lstGridData": [[1]], "lstGridLinkFlag": [[0]]}])"));
  for (const char* target : {R"({"gridPos": {"line": 2}})", R"({"gridPos": {}, "type": 2})"}) {
    EXPECT_FALSE(shikaku::ParseShikakuLevel(
        std::string(R"({"width": 2, "height": 2, "lstTargetGrid": [)") + target + "]}", 0));
  }
}

}  // namespace

namespace gear {
namespace {

using enum GearGearType;

// Gears of this size mesh at distances from 52 to 60 but not at 51 or 66. Each mesh reverses the
// turn: the goal next to the driver turns counterclockwise, and a gear between them makes it
// clockwise. In the triangle all three are about 60 apart, and a ring of three cannot alternate,
// so it jams. Two drivers jam even with opposite signs, 9 and -9.
TEST(Gears, TheDriveReachesTheGoalUnlessTheChainJams) {
  struct Case {
    const char* name;
    std::vector<GearGearData> others;
    GearLinkState last;
  };
  using enum GearLinkState;
  for (const auto& [name, others, last] : {
           Case{"in mesh", {{0, MISSION_CCW, 0, {52, 0}}}, VALID_LINK},
           {"too far", {{0, MISSION_SPIN, 0, {66, 0}}}, NOT_LINK},
           {"too close", {{0, MISSION_SPIN, 0, {51, 0}}}, NOT_LINK},
           {"wrong way", {{0, MISSION_CW, 0, {60, 0}}}, INVALID_LINK},
           {"turned round", {{0, FIXED, 0, {60, 0}}, {0, MISSION_CW, 0, {120, 0}}}, VALID_LINK},
           {"triangle", {{0, FIXED, 0, {60, 0}}, {0, MISSION_SPIN, 0, {30, 52}}}, INVALID_LINK},
           {"two drivers",
            {{0, ACTIVABLE, -9, {60, 0}}, {0, MISSION_SPIN, 0, {120, 0}}},
            INVALID_LINK},
       }) {
    GearGameModel model;
    model.levelData.lstGearData = others;
    // The driver goes in front, at the origin, which leaves the goal as the last placed gear that
    // the checks below read.
    model.levelData.lstGearData.insert(model.levelData.lstGearData.begin(), {0, ACTIVABLE, 9});
    model.Init();
    EXPECT_EQ(model.RefreshLinkState(), last == VALID_LINK) << name;
    EXPECT_EQ(model.lstPlacedGear.back()->linkState, last) << name;
    EXPECT_EQ(model.IsGameComplete(), last == VALID_LINK) << name;
    // The return value is true only when the chain has just become solved, so a second call gives
    // false even though the game is complete.
    EXPECT_FALSE(model.RefreshLinkState()) << name;
  }
}

TEST(Gears, AHeldGearIsOfferedAPlaceWhereItMeshes) {
  GearGameModel model;
  model.levelData.lstGearData = {
      {0, FIXED, 0, {0, 0}}, {0, FIXED, 0, {80, 0}}, {0, FIXED, 0, {40, 69}}, {0, SOLUTION}};
  model.Init();
  model.currPickUpGear = model.lstInventory[0];

  struct Case {
    Vec2 held;
    bool canPlace;
    std::optional<Vec2> offer;
  };
  // An offer lies 63.2 from the gears it meshes with: between (0, 0) and (80, 0) that is 40 across
  // and 48.93 up, as 40² + 48.93² = 63.2². At -60 the gear meshes already, so nothing is offered.
  // (40, 23) is about 46 from all three gears, too close to each.
  for (auto [held, canPlace, offer] : {
           Case{{-300, 0}, true, {}},
           {{-80, 0}, true, {{-63.2, 0}}},
           {{-60, 0}, true, {}},
           {{-10, 0}, true, {{-63.2, 0}}},
           {{40, -10}, true, {{40, -48.93}}},
           {{40, 23}, false, {}},
           {{0, 0}, false, {}},
       }) {
    SCOPED_TRACE(Format("{}, {}", held.x, held.y));
    model.currPickUpGear->gearPos = held;
    model.RefreshCanPlacePickUpGear();
    EXPECT_EQ(model.canPlacePickUpGear, canPlace);
    // Asserted rather than expected, because the first offer is read below.
    ASSERT_EQ(model.lstHelpPlacePos.size(), offer.has_value());
    if (!offer) continue;
    EXPECT_LT(glm::distance(model.lstHelpPlacePos[0], *offer), 0.01);
    EXPECT_TRUE(model.lstPlacedGear[0]->canLink);
  }
}

}  // namespace
}  // namespace gear

namespace ignis {
namespace {

TEST(Fire, ThePeriodIsTwiceTheCommonTimeUnlessThatOverflows) {
  EXPECT_EQ(MathTool::CalculateLCM(0, 5), 0);
  const auto periodOf = [](std::initializer_list<double> times) {
    IgnisModel model;
    for (double time : times) {
      model.levelData.shapes.push_back({.movementData = {IgnisMovementType::PING_PONG, time}});
    }
    model.Init(true);
    return model.commonPeriodDuration;
  };
  // 1.5 and 2 first meet at 6, which is doubled to 12. With no times, or a result too large, the
  // period is 100. In hundredths, the last three times are the primes 10007, 10009 and 10037, so
  // their common time is the full product, over 10^12.
  EXPECT_EQ(periodOf({1.5, 2}), 12);
  EXPECT_EQ(periodOf({}), 100);
  EXPECT_EQ(periodOf({1e300}), 100);
  EXPECT_EQ(periodOf({100.07, 100.09, 100.37}), 100);
}

TEST(Fire, EachLevelHasAnotherColourThanTheLast) {
  IgnisModel model;
  // If colours were drawn freely from three, thirty rounds without a repeat would be a chance of
  // about 5 in a million.
  for (int level = 0; level < 30; ++level) {
    const int before = model.color;
    model.Init(false);
    EXPECT_TRUE(model.color != before && model.color >= 0 && model.color < 3);
  }
}

}  // namespace
}  // namespace ignis

namespace shikaku {
namespace {

using enum ShikakuTargetGridType;

/// A board with the target at "T", on which every "#" has been painted.
ShikakuGameModel Painted(std::vector<std::string_view> lines, ShikakuTargetGridData target) {
  // The cells are only collected here, since Init must build the grid before it can be painted.
  // The target's own cell is not painted, yet it counts towards the region.
  Positions cells;
  for (int line = 0; line < std::ssize(lines); ++line) {
    for (int column = 0; column < std::ssize(lines[line]); ++column) {
      if (lines[line][column] == 'T') target.gridPos = {line, column};
      if (lines[line][column] == '#') cells.push_back({line, column});
    }
  }
  ShikakuGameModel model;
  // The shape numbers used by the cases are indexes into this file of the game's data.
  model.lstShapeData = *ParseShikakuShapes(
      *ReadFile(engine::Resources::inst().Root() / "bundle/Shikaku/ShapeData.json"));
  model.levelData = {4, 4, {target}};
  model.Init();
  model.currSelectColor = 0;
  for (ShikakuGridPosition cell : cells) model.FillSelectColor(model.At(cell));
  return model;
}

TEST(Shikaku, ARegionIsCompleteWhenItIsWhatItsTargetAsksFor) {
  const auto line = [](int shape, std::optional<ShikakuGridPosition> place = {}) {
    return ShikakuTargetGridData{LINE_SPECIFIED_SHAPE, {}, 0, shape, place};
  };
  constexpr int ACROSS = 0, DOWN = 1, ELL = 2, TEE = 3;
  struct Case {
    std::vector<std::string_view> board;
    ShikakuTargetGridData target;
    bool isComplete;
  };
  int index = 0;
  // A detached cell spoils a region, and one row is no full rectangle. Line shapes match at any
  // arm length, as in the ELL three high and four wide, but not mirrored or filled in. The
  // optional place says which cell of the shape must lie on the target: {1, 0} is the corner of
  // the ELL.
  for (const auto& [board, target, isComplete] : {
           Case{{"T##"}, {SPECIFIED_NUMBER, {}, 3}, true},
           {{"T#.#"}, {SPECIFIED_NUMBER, {}, 2}, false},
           {{"T##"}, {FULL_RECT_RANGE}, false},
           {{"T##", "###"}, {FULL_RECT_RANGE}, true},
           {{"T##", "##."}, {FULL_RECT_RANGE}, false},
           {{"#T##"}, line(ACROSS), true},
           {{"#T##"}, line(DOWN), false},
           {{"T", "#", "####"}, line(ELL), true},
           {{"..T", "###"}, line(ELL), false},
           {{"T", "##", "###"}, line(ELL), false},
           {{"#", "T##"}, line(ELL, {{1, 0}}), true},
           {{"T", "###"}, line(ELL, {{1, 0}}), false},
           {{"T###", "..#", "..#"}, line(TEE), true},
       }) {
    EXPECT_EQ(Painted(board, target).fillCompleteCount, isComplete) << "case " << index++;
  }
}

// Both targets need the middle cell to reach 2, and a colour is the index of its target. Painting
// it in colour 1 therefore completes one region and breaks the other. The tries are counted in a
// shared instance, which must start at zero.
TEST(Shikaku, PaintingOverARegionUpdatesBothColoursAndCountsATry) {
  ShikakuGameModel model;
  model.levelData = {3, 1, {{SPECIFIED_NUMBER, {0, 0}, 2}, {SPECIFIED_NUMBER, {0, 2}, 2}}};
  model.Init();
  for (int color : {0, 1}) {
    model.currSelectColor = color;
    model.FillSelectColor(model.At({0, 1}));
    EXPECT_TRUE(model.lstTargetGrid[color].fillComplete);
    EXPECT_FALSE(model.lstTargetGrid[1 - color].fillComplete);
  }
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

}  // namespace
}  // namespace shikaku
}  // namespace cabinet
