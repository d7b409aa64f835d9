/*
 * Plays MAZE_DASH through the running app: a level drawn as text goes onto the shelf, the app
 * starts, and swipes and taps pass through the driver, while the checks read the shared
 * MazeDashModel, the widgets on stage and the log. A second fixture drives the level editor and
 * carries what it saves back into the game. The last test enters a MAZE_MORE level, whose data is
 * read although no window is found for it. Levels have to be on the shelf before the stage is
 * entered.
 */
#include "games/maze_dash/picture.h"
#include "games/mazes/maze_app_test.h"
#include "games/mazes/maze_dash/rules/io_tool.h"
#include "games/mazes/maze_more/rules/maze_more_model.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/toolkit/component.h"

namespace cabinet::maze_dash {
namespace {

using enum MazeDashDirection;

class MazeDashApp : public test::MazeAppTest {
 protected:
  // The level's own number, its key on the shelf and the stage entered are all 3 and have to stay
  // equal.
  void Play(const std::vector<std::string_view>& picture, AnswerStack answer) {
    MazeDashLevelData level = FromPicture(picture);
    level.level = 3;
    level.staAnswer = std::move(answer);
    shelf.WriteMode(GameName::MAZE_DASH, GameMode::EASY, {{3, level.ToJson()}});
    Start();
    Enter(GameName::MAZE_DASH, 3);
  }

  static int CellsLeft() { return MazeDashModel::inst().needFillCount; }

  // An item counts at full alpha and full horizontal scale, so one that is fading or shrinking
  // away is already left out.
  int ItemsShown() const {
    return std::ranges::count_if(driver->Widgets(), [](tk::Widget* widget) {
      const auto* item = dynamic_cast<tk::Component*>(widget);
      return item && item->FindController("ctrlItem") && item->Alpha() == 1 && item->Scale().x == 1;
    });
  }
};

TEST_F(MazeDashApp, TutorialHandFollowsTheAnswerAndLeavesWithTheWin) {
  Start();
  Enter(GameName::MAZE_DASH, 2);
  for (auto [arrow, way] : {std::pair{">", Vec2(1, 0)}, {"^", Vec2(0, -1)}, {"<", Vec2(-1, 0)}}) {
    // The sign of the hand's travel during the wait gives its direction. Stage y grows downwards,
    // which makes "^" (0, -1).
    const Vec2 before = driver->Get("imgHand").Offset();
    driver->Wait(0.7f);
    EXPECT_EQ(glm::sign(driver->Get("imgHand").Offset() - before), way) << arrow;
    Swipe(arrow);
  }
  EXPECT_FALSE(driver->Find("imgHand"));
  ExpectWin();
}

TEST_F(MazeDashApp, ResetDuringAHintBringsBackTheItemsAndTheTipButton) {
  Play({"1k.", "..L", "x.."}, {RIGHT, DOWN, LEFT, LEFT, UP, RIGHT});
  driver->Tap("comAdTips");
  // Of nine cells eight are open besides the start. The slide right crosses the key in cell 1 (7
  // left) and reaches cell 2 (6 left), so below 7 the key is gone while the hint is still running.
  driver->WaitUntil([] { return CellsLeft() < 7; }, "the key to be taken");
  EXPECT_FALSE(driver->Get("comAdTips").IsEnabled());
  driver->Tap("btnReset");
  driver->Wait(1);
  EXPECT_EQ(CellsLeft(), 8);
  EXPECT_EQ(ItemsShown(), 3);

  driver->Tap("comAdTips");
  driver->Wait(1);
  // This hint plays the first two moves of the answer, right over cells 1 and 2 and down over 5
  // and 8, which leaves 8 - 4 = 4 cells. The swipes below are the answer's other four moves.
  EXPECT_EQ(CellsLeft(), 4);
  EXPECT_EQ(ItemsShown(), 1);
  EXPECT_EQ(TipsTaken(), 2);
  Swipe("<<^>");
  ExpectWin();
}

TEST_F(MazeDashApp, TipWithoutAnAnswerCostsNothing) {
  Play({"1..", "..."}, {});
  Swipe(">");
  driver->Tap("comAdTips");
  EXPECT_EQ(TipsTaken(), 0);
  // Six cells less the start and the two that the swipe covered; the refused tip moved nothing.
  EXPECT_EQ(CellsLeft(), 3);
}

TEST_F(MazeDashApp, StuckPlayerIsShownResetThriceThenTipsTwiceThenNothing) {
  // One slide left ends in the corner with the cells on the right still open behind the covered
  // ones, so a single swipe is enough to be stuck in each round.
  Play({"..1..", "___#."}, {LEFT});
  const std::pair<const char*, const char*> rounds[] = {{"atReset", "btnReset"},
                                                        {"atReset", "btnReset"},
                                                        {"atReset", "btnReset"},
                                                        {"atTip", "comAdTips"},
                                                        {"atTip", "comAdTips"}};
  for (const auto& [bubble, button] : rounds) {
    Swipe("<");
    EXPECT_TRUE(driver->Find(bubble));
    driver->Tap(button);
    EXPECT_FALSE(driver->Find("frmGuide2"));
    driver->Wait(0.5f);
  }
  Swipe("<");
  EXPECT_FALSE(driver->Find("frmGuide2"));
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(MazeDashApp, BadLevelOrConfigurationOpensNothing) {
  MazeDashLevelData level = FromPicture({"1#."});
  const std::string good = level.ToJson();
  level.dicItemData[1].itemId = 9;
  shelf.WriteMode(GameName::MAZE_DASH, GameMode::EASY, {{1, "{}"}, {2, level.ToJson()}, {3, good}});
  Start();
  for (auto [stage, reason] : {std::pair{1, "is missing"}, {2, "unknown item"}, {3, "Config"}}) {
    // Stage 3 holds a good level, so its refusal must come from the missing Config.json. Unloading
    // keeps a copy loaded for an earlier stage from standing in for the deleted file.
    if (stage == 3) {
      std::filesystem::remove(assets / "bundle/MazeDash/Config.json");
      engine::Resources::inst().UnloadUnused();
    }
    Enter(GameName::MAZE_DASH, stage);
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::MAZE_DASH));
    EXPECT_TRUE(log.Mentions(reason)) << reason;
  }
  log.problems.clear();
}

class MazeDashEditorApp : public MazeDashApp {
 protected:
  void Fill(std::string_view field, std::string_view text) {
    driver->Tap(fmt::format("{}/input", field));
    driver->Type(text);
  }
  void Click(const std::vector<int>& cells) {
    for (int cell : cells) driver->Tap(fmt::format("frmPlay/lstMap/{}", cell));
  }
  std::string Status() const { return driver->Get("txtEditorState/title").Text(); }
};

TEST_F(MazeDashEditorApp, DrawnLevelIsSolvedSavedGatheredAndWon) {
  Start("MazeDashEditor");
  EXPECT_EQ(MazeDashIOTool::ReadConfigData(), MazeDashIOTool::LoadConfigData());
  Fill("txtLevel", "7");
  Fill("txtRowCount", "3");
  Fill("txtColCount", "4");
  driver->Tap("btnConfirm");
  // Each stroke picks a tool and then clicks cells. Cell 5 is filled and emptied again, and
  // lstItem/2 is picked twice before cell 3 is clicked, which ends up as "v" in the picture below.
  const std::pair<const char*, std::vector<int>> strokes[] = {
      {"lstPlayer/0", {1}}, {"lstItem/0", {0, 5}}, {"btnDeleteItem", {5}}, {"lstItem/4", {2, 7}},
      {"lstItem/5", {10}},  {"lstItem/2", {}},     {"lstItem/2", {3}},     {"lstItem/3", {8, 6}}};
  for (const auto& [tool, cells] : strokes) {
    driver->Tap(tool);
    Click(cells);
  }
  driver->Tap("btnAddItemRelation");
  Click({8, 6});
  EXPECT_EQ(Status(), "关联成功：8-6");
  driver->Tap("btnGenerateAnswer");
  EXPECT_EQ(Status(), "生成答案成功！");
  driver->Tap("btnSaveLevel");
  EXPECT_EQ(Status(), "关卡1_7保存成功！");

  const auto saved = MazeDashIOTool::ReadLevelData(1, 7);
  ASSERT_TRUE(saved);
  EXPECT_EQ(ToPicture(*saved), "#1kv..OkO.L.");
  // Only 8 and 6 were linked by hand; the lock in cell 10 is tied to the keys in 2 and 7 without a
  // click.
  EXPECT_EQ(*saved->dicPosRelation.Find(10), (std::vector{2, 7}));
  GatherAndRestart(GameName::MAZE_DASH, "MazeDash");
  Enter(GameName::MAZE_DASH, 7);
  // Two swipes cover the ten open cells: right over 2 and 3, turned down by the "v" over 7 and 11,
  // then left over 10, 9 and 8, out at the linked 6 and on over 5 and 4.
  Swipe("><");
  ExpectWin();
}

TEST_F(MazeDashEditorApp, BadFieldsAndStaleSelectionsAreRefused) {
  Start("MazeDashEditor");
  Fill("txtRowCount", "five");
  driver->Tap("btnConfirm");
  driver->Tap("btnSaveLevel");
  EXPECT_FALSE(MazeDashIOTool::HasLevelFile(1, 1));

  Fill("txtRowCount", "2");
  driver->Tap("btnConfirm");
  // The fifth item's index would be no state of the map in the next level.
  driver->Tap("lstItem/4");
  driver->Tap("btnConfirm");
  Click({3});
  // The click on cell 3 left no mark, since confirming had dropped the selected tool.
  EXPECT_EQ(MazeDashModel::inst().levelData, MazeDashLevelData::Blank(2, 5, 1));
}

TEST_F(MazeDashEditorApp, SolvingAllSavesTheAnswersAndCountsTheFailures) {
  Start("MazeDashEditor");
  // From the end of a row one slide covers everything, but from the middle either slide strands
  // the cell on the other side, so the second level has no answer.
  for (auto [number, row] : {std::pair{1, "1.."}, {2, ".1."}}) {
    MazeDashLevelData level = FromPicture({row});
    level.level = number;
    ASSERT_TRUE(MazeDashIOTool::SaveLevelData(level));
  }
  driver->Tap("btnGenerateAllAnswer");
  EXPECT_EQ(Status(), "生成完毕，1个关卡生成失败！");
  EXPECT_EQ(MazeDashIOTool::ReadLevelData(1, 1)->staAnswer, AnswerStack{RIGHT});
}

using MazeMoreApp = test::MazeAppTest;

TEST_F(MazeMoreApp, EnteringReadsTheLevelAndFindsNoWindow) {
  Start();
  Enter(GameName::MAZE_MORE, 1);
  EXPECT_TRUE(log.Mentions("@WindowManager unregister MAZE_MORE"));
  log.problems.clear();
  const auto& level = maze_more::MazeMoreModel::inst().levelData;
  EXPECT_EQ(level.endIndex, (std::vector{2, 2}));
  EXPECT_EQ(level.TrapsDatas.at(0).endPon.x, 2);
  EXPECT_FALSE(maze_more::MazeMoreLevelData::FromJson("{}")->botnIndex);
}

}  // namespace
}  // namespace cabinet::maze_dash
