/*
 * Tests the sliding block game first as data, then in the running app. Boards are drawn as rows of
 * letters, and FromPicture turns them into an EscapeMap that is either parsed back from JSON or
 * put into the shared EscapeModel for the window to show. The app tests drag blocks through the
 * driver and read their positions from the model. A hint is searched for while the app goes on
 * running, so tests wait for the board before they look at the steps.
 */
#include "UI/Common/UIAdGameTipsCom.h"
#include "games/escape/maker.h"
#include "games/escape/player.h"
#include "games/shapes/escape/view/escape_window.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/host/screen.h"
#include "progress/char_model.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet::escape {
namespace {

/// "B" (1) has to go down, once "C" (2) has gone left. "D" (3) has its row to itself.
const std::vector<std::string_view> BOARD{"DD....", "...B..", "AA.B..",
                                          "...B..", "..CC..", "......"};

TEST(EscapeLevel, AMalformedOneIsRefused) {
  // Each fault spoils one property of a good level: the size, the exit, the single escaping block,
  // the block numbers, or the cells a block covers. A height of 1 << 30 with 6 columns gives an
  // area too large for 32 bits.
  const std::vector<void (*)(EscapeMap&)> faults{
      [](EscapeMap& map) { map.width = 0; },
      [](EscapeMap& map) { map.height = 1 << 30; },
      [](EscapeMap& map) { map.mapOut = 5; },
      [](EscapeMap& map) { map.cellData[0].escape = false; },
      [](EscapeMap& map) { map.cellData[1].escape = true; },
      [](EscapeMap& map) { map.cellData[2].idx = 1; },
      [](EscapeMap& map) { map.cellData[2].idx = EMPTY; },
      [](EscapeMap& map) { map.cellData[2].direction = MoveDirection::Vertical; },
      [](EscapeMap& map) { map.cellData[2].data.clear(); },
      [](EscapeMap& map) {
        // Cells 29 and 30 follow each other in number, but 29 ends one row and 30 begins the next.
        map.cellData[2].data.assign({29, 30});
      },
      [](EscapeMap& map) {
        // The 36 cells end at 35.
        map.cellData[2].data.assign({36, 37});
      },
      [](EscapeMap& map) {
        // Cell 21 already belongs to "B".
        map.cellData[2].data.assign({20, 21});
      }};
  test::LogCapture log;
  EXPECT_TRUE(ParseEscapeMap(FromPicture(BOARD).ToJson()));
  for (auto spoil : faults) {
    EscapeMap map = FromPicture(BOARD);
    spoil(map);
    EXPECT_FALSE(ParseEscapeMap(map.ToJson())) << map.ToJson();
  }
  // One problem for each fault also shows that the good level logged none.
  EXPECT_EQ(log.problems.size(), faults.size());
}

class EscapeApp : public test::AppTest {
 protected:
  EscapeApp() {
    Launch();
    SevenRewardTool::inst().SaveRewardInfo();
  }

  // Joining a stage loads that stage's own board, so its windows are closed and the drawn board is
  // put into the model before the window opens again.
  void Open(const std::vector<std::string_view>& picture) {
    driver->Join({GameName::ESCAPE, GameMode::EASY, 2});
    WindowManager::CloseAllWindow();
    EscapeModel::inst().InitEscapeData(FromPicture(picture), 1, 2);
    WindowManager::Open(WindowId::ESCAPE);
    driver->Step();
  }

  void TakeTip() {
    driver->Tap("comAdTips");
    AwaitBoard(*driver);
  }
  void ExpectWin() {
    driver->WaitUntil([] { return WindowManager::IsOpened(WindowId::FINISH); }, "the win", 3);
  }

  std::deque<SolveStep> Pending() { return driver->FindOfType<EscapeWindow>()->PendingSteps(); }
  static int FirstCell(int block) { return EscapeModel::inst().GetFirstBlockIndex(block); }
  static int TipsTaken() { return CharModel::inst().FreeTipCnt(); }
};

TEST_F(EscapeApp, ADragStaysInItsRunAndSnapsToCells) {
  Open(BOARD);
  struct Case {
    int block;
    float cells;
    int first;
  };
  // The rows build on each other. A part of a cell counts as a whole one somewhere between 0.33
  // and 0.38, in the direction of the drag: from 3, -1.4 leads to 1, not to 2. "B" cannot go down
  // while "C" is below it, but it goes up to cell 3, where it later stops "D" at 1 and "A" at 13.
  for (auto [block, cells, first] : {Case{3, 0.33f, 0},
                                     {3, 0.38f, 1},
                                     {3, 2.3f, 3},
                                     {3, -0.33f, 3},
                                     {3, -1.4f, 1},
                                     {3, -1.4f, 0},
                                     {1, 2, 9},
                                     {1, -2, 3},
                                     {3, 3, 1},
                                     {0, 3, 13}}) {
    DragBlock(*driver, block, cells);
    EXPECT_EQ(FirstCell(block), first) << block << " by " << cells;
  }
  // Each drag of the block that was dragged last is a try.
  EXPECT_EQ(RouletteModel::inst().tryCount(), 6);

  driver->Tap("btnReset");
  EXPECT_EQ(EscapeModel::inst().GetMapInfo(), EscapeTool::GetStartMapInfo(FromPicture(BOARD)));
  // Nothing has moved since the reset, so there is nothing to take back.
  EXPECT_FALSE(EscapeModel::inst().Reset());
  DragBlock(*driver, 3, 9);
  EXPECT_EQ(FirstCell(3), 4);
}

TEST_F(EscapeApp, AHintGuidesOneBlockAtATimeToTheWin) {
  Open(BOARD);
  // This moves "A" to cell 13, right up against "B", so the hint has to start from the current
  // position and not from the level's first one.
  DragBlock(*driver, 0, 1);
  TakeTip();
  using enum EscapeDirection;
  // "B" has to go down by 2, since after 1 it would still cover cell 15 in the row of "A".
  ASSERT_EQ(Pending(), (std::deque<SolveStep>{{2, 1, Left}, {1, 2, Down}}));
  EXPECT_EQ(TipsTaken(), 1);
  EXPECT_FALSE(driver->Get("btnReset").IsEnabled());

  // While a hint runs, a block that is not its next one stays where it is.
  DragBlock(*driver, 3, 1);
  EXPECT_EQ(FirstCell(3), 0);
  // Going too far does not finish the step: "C" ends at 24 and has to come back to 25.
  DragBlock(*driver, 2, -2);
  EXPECT_EQ(Pending().size(), 2u);
  EXPECT_TRUE(driver->Find("imgArrow"));
  DragBlock(*driver, 2, 1);
  DragBlock(*driver, 1, 2);
  EXPECT_TRUE(Pending().empty());
  EXPECT_FALSE(driver->Find("imgArrow"));

  // With the way clear, a tip that is forced past the disabled button does nothing.
  auto& tip = driver->Get<UI::Common::UIAdGameTipsCom>("comAdTips");
  EXPECT_FALSE(tip.IsEnabled());
  tip.calleeDelayInvoke([] { ADD_FAILURE() << "charged"; });
  DragBlock(*driver, 0, -1);
  EXPECT_EQ(FirstCell(0), 12);
  DragOut(*driver);
  ExpectWin();
}

TEST_F(EscapeApp, AHintThatFindsNothingOrIsLeftCostsNothing) {
  // "B" fills its column from top to bottom and cannot move, so there is no solution.
  Open({"CC.B", "AA.B", "...B"});
  TakeTip();
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::CONFIRM));

  Open(BOARD);
  driver->Get<UI::Common::UIAdGameTipsCom>("comAdTips").calleeDelayInvoke([] { ADD_FAILURE(); });
  EXPECT_TRUE(driver->Find("frmSolving"));
  EXPECT_EQ(host::Screen::inst().targetFrameRate, 60);
  // The window and the board go away while the search still runs; its end must neither charge a
  // tip nor leave the frame rate at 60.
  WindowManager::CloseAllWindow();
  EscapeModel::inst().Clear();
  driver->Wait(1);
  EXPECT_EQ(host::Screen::inst().targetFrameRate, 45);
  EXPECT_EQ(TipsTaken(), 0);
}

TEST_F(EscapeApp, TheTutorialIsAFreeHintThatEndsAtTheExit) {
  driver->Join({GameName::ESCAPE, GameMode::EASY, 1});
  AwaitBoard(*driver);
  driver->Back();
  const std::deque<SolveStep> steps = Pending();
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps.back(), (SolveStep{0, 3, EscapeDirection::Right}));
  EXPECT_TRUE(driver->Find("imgFinger"));
  // The last step leads through the exit and is left to DragOut.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) DragStep(*driver, steps[i]);
  DragOut(*driver);
  EXPECT_FALSE(driver->Find("imgFinger"));
  EXPECT_EQ(TipsTaken(), 0);
  ExpectWin();
}

}  // namespace
}  // namespace cabinet::escape
