/*
 * Tests the folding game first on the model alone, then through swipes in the running app. Levels
 * are drawn in letters: a capital is a cell that its colour covers at the start, a small letter
 * one it has to cover by the end, and a dot a hole. FromPicture turns them into level data and
 * Picture turns the model back into text, so a whole board compares as one string. The app tests
 * read the shared model for the rules and the scene for where the blocks really stand.
 */
#include <set>

#include "games/folding/maker.h"
#include "games/folding/player.h"
#include "games/shapes/folding/rules/board_layout.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/engine/box_renderer.h"
#include "platform/engine/scenes.h"
#include "progress/char_model.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet::folding {
namespace {

using enum Direction;
using Folds = std::vector<FoldingBlocksOperationModel>;

/// A ring that folds from one corner, round a square, under a bar with two holes beside it.
const std::vector<std::string_view> RING{".Cc.", "aaaa", "abBa", "Abba", "AAaa"};

/// The rows from the top: a colour's digit, or a dot.
std::string Picture(const FoldingBlocksGameModel& model) {
  // Row 0 is the bottom one, so the rows are walked downwards from the last. ColorAt gives -1
  // where no colour lies, which becomes the dot; holes and uncovered cells look the same.
  std::string text;
  for (int y = model.levelData().height - 1; y >= 0; --y) {
    for (int x = 0; x < model.levelData().width; ++x) text += ".012"[model.ColorAt({x, y}) + 1];
    if (y > 0) text += ' ';
  }
  return text;
}

FoldingBlocksGameModel After(const FoldingBlocksLevelData& level, const Folds& folds) {
  FoldingBlocksGameModel model;
  model.Init(level);
  for (const auto& [color, direction] : folds) {
    // A refused fold is skipped without a word, so a list of refused folds leaves the start
    // picture. FoldBlocks needs the cells that the check has worked out, and so cannot come first.
    if (const auto added = model.CanFoldBlocks(color, direction)) {
      model.FoldBlocks(color, direction, *added);
    }
  }
  return model;
}

TEST(FoldingRules, AFoldMirrorsTheWholeColourOrIsRefusedAndUndoTakesItBack) {
  const std::string start = ".2.. .... ..1. 0... 00..";
  // A fold mirrors every cell of the colour about its outer edge. Colour 0 starts at (0,0), (1,0)
  // and (0,1); folded right, x becomes 3 - x, which adds (3,0), (2,0) and (3,1).
  const std::vector<std::pair<Folds, std::string>> cases{
      {{{0, RIGHT}}, ".2.. .... ..1. 0..0 0000"},
      {{{0, UP}, {0, RIGHT}}, ".2.. 0000 0.10 0..0 0000"},
      {{{1, DOWN}, {1, LEFT}}, ".2.. .... .11. 011. 00.."},
      // Off the board, into a hole, and one cell onto another colour.
      {{{0, LEFT}, {0, DOWN}, {2, UP}, {2, LEFT}}, start},
      {{{2, DOWN}, {0, UP}}, ".2.. .2.. ..1. 0... 00.."}};
  for (const auto& [folds, expected] : cases) {
    auto model = After(FromPicture(RING), folds);
    EXPECT_EQ(Picture(model), expected);
    while (!model.lstOperation().empty()) model.Undo();
    EXPECT_EQ(Picture(model), start);
    // The ranges have to shrink back too, as a later fold starts from a colour's outer edge.
    EXPECT_EQ(model.lstBlocksRange(), After(FromPicture(RING), {}).lstBlocksRange());
  }
}

TEST(FoldingRules, AHintClearsItsWayAndOutlastsAReset) {
  // Colour 2 now covers (1,3), which colour 0 needs for its solution. The hint takes that fold
  // back but leaves colour 1 alone, since (2,1) is in nobody's way.
  auto model = After(FromPicture(RING), {{2, DOWN}, {1, DOWN}, {0, RIGHT}});
  EXPECT_TRUE(model.Tip());
  EXPECT_EQ(Picture(model), ".2.. 0000 0.10 0.10 0000");
  // The hinted colour has no folds left in the history, so neither an undo nor the reset below can
  // take it away.
  EXPECT_EQ(model.lstOperation(), (Folds{{1, DOWN}}));
  model.Reset();
  EXPECT_EQ(Picture(model), ".2.. 0000 0.10 0..0 0000");

  // A colour that the player has got right is passed over.
  model = After(FromPicture(RING), {{0, RIGHT}, {0, UP}});
  EXPECT_TRUE(model.Tip());
  // Colour 0 was finished by hand and is not marked as hinted; the hint went to colour 1.
  EXPECT_EQ(model.lstIsTipColor(), (std::vector{false, true, false}));
  EXPECT_TRUE(model.Tip());
  EXPECT_TRUE(model.CheckGameComplete());
  EXPECT_FALSE(model.Tip());
}

TEST(FoldingRules, AMalformedLevelIsRefused) {
  using Level = FoldingBlocksLevelData;
  // Each fault breaks one rule: cells outside the width, an area of 4 * 2^30 that no longer fits
  // 32 bits, a colour without a solution or without a start, a cell claimed by two colours, a
  // guide for colour 3 where the colours are 0 to 2, and a guide without a direction.
  const std::vector<void (*)(Level&)> faults{
      [](Level& level) { level.width = 3; },
      [](Level& level) { level.height = 1 << 30; },
      [](Level& level) { level.lstTipGrids.pop_back(); },
      [](Level& level) { level.lstStartGrids[1].clear(); },
      [](Level& level) { level.lstTipGrids[1].emplace_back(0, 0); },
      [](Level& level) {
        level.lstGuideData.push_back({3, UP});
      },
      [](Level& level) {
        level.lstGuideData.push_back({0, NONE});
      }};
  test::LogCapture log;
  EXPECT_TRUE(ParseFoldingBlocksLevel(FromPicture(RING).ToJson()));
  for (auto spoil : faults) {
    Level level = FromPicture(RING);
    spoil(level);
    EXPECT_FALSE(ParseFoldingBlocksLevel(level.ToJson())) << level.ToJson();
  }
  EXPECT_EQ(log.problems.size(), faults.size());
}

TEST(FoldingRules, TheBoardFitsItsAreaUpToALargestCell) {
  // The tighter side decides: 5 columns of 1.16 span 5.8, and 12 rows of 0.62 span 7.44. The 2 by
  // 2 board would have room for more but stops at 1.5.
  for (auto [width, height, size] : {std::tuple{5, 5, 1.16f}, {2, 2, 1.5f}, {4, 12, 0.62f}}) {
    EXPECT_FLOAT_EQ(BoardLayout({width, height}).gridSize, size);
  }
}

class FoldingApp : public test::AppTest {
 protected:
  void Enter(int stage) {
    Launch();
    SevenRewardTool::inst().SaveRewardInfo();
    driver->Join({GameName::FOLDING_BLOCKS, GameMode::EASY, stage});
    driver->Wait(0.2f);
  }

  void Fold(const Folds& folds) {
    for (FoldingBlocksOperationModel fold : folds) Swipe(*driver, fold);
  }

  /// Where the blocks that are shown stand in the world.
  static std::vector<Vec3> Blocks() {
    std::vector<Vec3> places;
    for (const engine::SceneObject* root : engine::Scenes::inst().Roots()) {
      for (const auto* box : root->GetComponentsInChildren<engine::BoxRenderer>()) {
        if (box->IsRunning()) places.push_back(box->GetObject()->GetPosition());
      }
    }
    return places;
  }
  static FoldingBlocksGameModel& Model() { return FoldingBlocksGameModel::inst(); }
};

TEST_F(FoldingApp, TheTutorialTakesOnlyItsNextFold) {
  Enter(2);
  // The guide starts with colour 0 going up, so neither of these swipes may fold anything.
  Fold({{1, UP}, {0, RIGHT}});
  EXPECT_EQ(Model().lstOperation(), Folds());
  Fold({{0, UP}, {0, RIGHT}, {0, UP}});
  EXPECT_EQ(Model().GetCurrGuideIndex(), 3);
  // An undo takes the guide back by one step, and the tip then performs that step and moves it on.
  driver->Tap("btnUndo");
  EXPECT_EQ(Model().GetCurrGuideIndex(), 2);
  driver->Tap("comAdTips");
  EXPECT_EQ(Model().GetCurrGuideIndex(), 3);
  EXPECT_TRUE(driver->Find("hand"));

  driver->Back();
  driver->Wait(2);
  EXPECT_FALSE(driver->Find("hand"));
  EXPECT_TRUE(Blocks().empty());
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::LB_GAME_STAGE));
}

TEST_F(FoldingApp, ASwipeNeeds25PixelsAndItsBlocksSwingAboutTheEdge) {
  Enter(4);
  const Vec2 corner = StagePointOf({0, 0});
  // The limit holds for each axis and not for the length of the swipe: 24 both ways is about 34
  // pixels in all and still does nothing.
  driver->Drag({corner, corner + Vec2(24, -24)});
  EXPECT_EQ(Model().lstOperation(), Folds());
  driver->Drag({corner, corner + Vec2(26, -26)});
  EXPECT_EQ(Model().lstOperation(), (Folds{{0, RIGHT}}));

  // The hinge is the board's middle, and the flap's cells are a half and one and a half from it.
  driver->Wait(0.2f);
  const float cell = BoardLayout(Model().levelData()).gridSize;
  std::multiset<long> reaches;
  for (Vec3 place : Blocks()) {
    // A block keeps its distance from the hinge through the whole swing, so the check does not
    // depend on how far the fold has come. Blocks that lie flat are left out by the depth test.
    // Distances are rounded in twentieths of a cell: a half becomes 10, one and a half 30.
    const Vec2 fromHinge(place.x, place.z + 0.02f);
    if (fromHinge.y < -0.1f) reaches.insert(std::lround(20 * glm::length(fromHinge) / cell));
  }
  EXPECT_EQ(reaches, (std::multiset<long>{10, 30, 30}));

  // However they are interrupted, the blocks end as the model is.
  Fold({{0, DOWN}, {1, LEFT}});
  driver->Tap("btnUndo");
  driver->Wait(1);
  EXPECT_EQ(Blocks().size(), 7u);
  driver->Tap("btnReset");
  // The second tap finds the board already at its start and must not count as another try.
  driver->Tap("btnReset");
  EXPECT_EQ(Blocks().size(), 4u);
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(FoldingApp, AButtonDuringTheWinningFoldOnlyFinishesIt) {
  for (const char* button : {"comAdTips", "btnUndo", "btnReset"}) {
    SCOPED_TRACE(button);
    Enter(1);
    int wins = 0;
    Model().AddListener(FoldingBlocksEvent::GAME_STATE_CHANGE, {UNOWNED, [&] { ++wins; }});
    Fold({{0, RIGHT}, {0, UP}, {0, RIGHT}});
    // The last fold is made, but the win is reported only when its swing is over. The button ends
    // the swing at once, and is not carried out itself: no tip is charged, nothing is undone and
    // the board stays complete.
    EXPECT_EQ(wins, 0);
    driver->Tap(button);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Model().CheckGameComplete());
    EXPECT_EQ(CharModel::inst().FreeTipCnt(), 0);
    driver->WaitUntil([] { return WindowManager::IsOpened(WindowId::FINISH); }, "the win", 3);
  }
}

}  // namespace
}  // namespace cabinet::folding
