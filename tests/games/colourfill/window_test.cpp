/*
 * Plays both filling games, and the level editor, through the running app. Start launches it on a
 * private copy of the resources, Join enters a stage, and Drag turns cell numbers into places on
 * the stage and returns the board afterwards. Board reads the model of whichever game is current.
 * The tests are mostly about timing: cuts, fades, menus and changes of level that meet a finger or
 * a tip halfway.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "UI/ColorFill/UIColorGridRender.h"
#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "core/message.h"
#include "games/colourfill/color_fill/view/color_fill_window.h"
#include "games/colourfill/fill_one_line/view/fill_one_line_window.h"
#include "levels/commands.h"
#include "levels/play.h"
#include "levels/shelf.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "pictures.h"
#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "progress/lobby_utils.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet::colorfill {
namespace {

using GameMode::EASY, GameName::COLOR_FILL, GameName::FILL_ONE_LINE;
using testing::HasSubstr;

/// The app on a copy of the resources, in which a test may put levels of its own.
class FillGames : public test::AppTest {
 protected:
  FillGames() {
    std::filesystem::copy(engine::Resources::inst().Root(), assets,
                          std::filesystem::copy_options::recursive);
  }

  void Start(std::string scene = {}) {
    DriverOptions options;
    options.assets = assets;
    // The editor saves below this folder, so its levels stay out of the copied resources until
    // Gather brings them in.
    options.editorRoot = folder.Path();
    options.scene = scene;
    Launch(options);
    if (options.scene.empty()) SevenRewardTool::inst().SaveRewardInfo();
  }
  void Gather(GameName game, const std::filesystem::path& from) {
    levels::Shelf shelf(assets);
    std::ostringstream out;
    levels::Gather(shelf, game, from, out);
  }
  void Join(GameName game, int stage) {
    driver->Join({game, EASY, stage});
    driver->Wait(1);
  }

  FillWindow& Window() { return *driver->FindOfType<FillWindow>(); }
  std::string Board() {
    return Picture(GameSltInfo::inst().name == COLOR_FILL ? ColorFillModel::inst().lstGridPoint
                                                          : FillOneLineModel::inst().lstGridPoint);
  }
  std::string Drag(const CellPath& cells) {
    std::vector<Vec2> points;
    for (int cell : cells) points.push_back(Window().CellOnStage(cell));
    driver->Drag(points);
    // The board is read a little after the release, because a cut can outlast the touch that began
    // it.
    driver->Wait(0.4f);
    return Board();
  }
  void TapAll(std::initializer_list<const char*> names) {
    for (const char* name : names) driver->Tap(name);
  }
  void ExpectWin() {
    driver->WaitUntil([] { return WindowManager::IsOpened(WindowId::FINISH); }, "the win", 5);
  }

  // It must be declared before assets, whose path is made from it.
  TempFolder folder;
  std::filesystem::path assets = folder.Path() / "assets";
};

TEST_F(FillGames, TheTutorialsHandDrawsEachColourAndOnlyThatIsAllowed) {
  Start();
  Join(COLOR_FILL, 1);
  // The hand shows red first, so blue is refused. Of the red drag below, cell 1 is taken and cell
  // 5 is not.
  EXPECT_EQ(Drag({3, 7}), "R..B/Y.G./..../....");
  EXPECT_EQ(Drag({0, 1, 5}), "RR.B/Y.G./..../....");

  const LevelData level = ColorFillModel::inst().levelData;
  for (const auto& step : *level.lstGuide) {
    const CellPath path = level.Answer()[step.guideColor];
    const tk::Widget& hand = driver->Get("frmHand");
    for (int cell : path) {
      const auto isOver = [&] {
        // The hand's pivot is taken as its fingertip: size times pivot is that point within the
        // widget. It must be fully visible and within 30 of the cell.
        const Vec2 fingertip = hand.LocalToGlobal(hand.Size() * hand.Pivot());
        return hand.Alpha() == 1 && glm::distance(fingertip, Window().CellOnStage(cell)) < 30;
      };
      // The first cell gets a longer limit, 4 instead of 1, while the hand moves over from
      // elsewhere.
      driver->WaitUntil(isOver, "the hand", cell == path[0] ? 4 : 1);
    }
    // A touch on the start alone cuts the colour back to it; red still has cell 1 from the drag
    // above.
    Drag({path[0]});
    Drag(path);
  }
  EXPECT_EQ(driver->Get("frmHand").Alpha(), 0);
  ExpectWin();
}

TEST_F(FillGames, StepsBackCutsAndResets) {
  Start();
  Join(FILL_ONE_LINE, 1);
  EXPECT_TRUE(driver->FindOfType<UI::Common::UICommonGuideFrame>());
  EXPECT_EQ(Drag({4, 5}), "K../.../...") << "an empty cell selects nothing";
  // The finger goes on to cell 8 and then back over 5 to 2, which takes back two cells but counts
  // as one try.
  EXPECT_EQ(Drag({0, 1, 2, 5, 8, 5, 2}), "KKK/.../...");
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
  EXPECT_EQ(Drag({0}), "K../.../...");
  // Cell 3 lies beside cell 0, so a selection left over from the cut would have coloured it.
  EXPECT_EQ(Drag({3, 3}), "K../.../...") << "a cut that outlasted its touch left a selection";

  Drag({0, 3, 4, 5});
  // Cell 0 is the start and cell 8 is empty, so clearing them changes nothing. Clearing 4 also
  // takes 5, which came after it.
  for (int cell : {0, 8, 4}) Window().ClearGridColor(cell);
  EXPECT_EQ(Board(), "K../K../...");
  driver->Tap("btnReset");
  EXPECT_EQ(RouletteModel::inst().tryCount(), 2);
  EXPECT_EQ(Drag({0, 3}), "K../.../...") << "the board is still fading in";
  driver->Wait(0.6f);
  driver->Tap("comAdTips");
  driver->Wait(0.3f);
  // A tip adds five cells to the start, which makes six; the second has three left to add and
  // wins.
  EXPECT_EQ(Board(), "KKK/KKK/...");
  driver->Tap("comAdTips");
  ExpectWin();
}

TEST_F(FillGames, NeitherTheFingerNorAFreeTipUpsetsACut) {
  Start();
  Join(COLOR_FILL, 30);
  const std::string bare = Board();
  const auto answer = ColorFillModel::inst().levelData.Answer();
  // The first colour in the order of tips is drawn, so that the tip below has to restore just this
  // path.
  const ColorType hinted = ColorFillModel::inst().lstTipOrder[0];
  const CellPath path = *answer.Find(hinted);
  const std::string drawn = Drag(path);
  driver->Press(Window().CellOnStage(path[0]));
  driver->Wait(0.5f);
  driver->Release();
  EXPECT_EQ(Board(), bare);
  EXPECT_EQ(RouletteModel::inst().tryCount(), 0) << "the resting finger counted as a step back";

  Drag(path);
  driver->Tap(Window().CellOnStage(path[0]));
  // Makes sure that the cut is still running; otherwise the tip would not meet it.
  ASSERT_FALSE(Window().IsBoardTouchable());
  EXPECT_TRUE(driver->Get<UI::Common::UIAdGameTipsCom>("comAdTips").calleeInvokeTip());
  driver->Wait(0.5f);
  EXPECT_EQ(Board(), drawn);
  EXPECT_TRUE(Window().IsBoardTouchable());
}

TEST_F(FillGames, AMenuStopsTheDragAndAnIdleHeadBlinksAfterIt) {
  Start();
  Join(COLOR_FILL, 1);
  Message::Send(MsgType::MENU_OPEN);
  EXPECT_EQ(Drag({0, 1}), "R..B/Y.G./..../....");
  driver->Wait(3);
  Message::Send(MsgType::MENU_CLOSE);
  const tk::Image& effect =
      *driver->FindOfType<ColorFillWindow>()->GetColorGridRender(0)->icon_effect;
  // The blink is caught in the middle, at 0.28 after the menu closes, and has ended by 0.68.
  driver->Wait(0.28f);
  EXPECT_TRUE(effect.IsVisible());
  EXPECT_EQ(effect.Url(), "ui://ColorFill/red_fps_3");
  driver->Wait(0.4f);
  EXPECT_FALSE(effect.IsVisible());
  EXPECT_EQ(Drag({0, 1}), "RR.B/Y.G./..../....");
}

TEST_F(FillGames, AnotherLevelMayBeEnteredInTheMiddleOfADragOrAWin) {
  Start();
  for (GameName game : {COLOR_FILL, FILL_ONE_LINE}) {
    Join(game, 40);
    levels::Solve(*driver);
    // Joins without waiting for the win to play out. The second join below comes while the finger
    // is down, so the slide and the release reach a game that did not see the press. The test has
    // no EXPECT: what counts is that each step runs through.
    LobbyUtils::JoinGame(1, EASY, game);
    driver->Wait(1);
    driver->Press(Window().CellOnStage(0));
    LobbyUtils::JoinGame(2, EASY, game);
    driver->SlideTo({600, 600});
    driver->Release();
    driver->Wait(3);
  }
}

TEST_F(FillGames, TheGuideLevelOfFillTheGridNeedsTheBlackPathThatItsGuideFollows) {
  const std::string red = ToText(LevelWith({2, 1}, {{ColorType::RED, {0, 1}}}));
  const std::string black = ToText(LevelWith({2, 1}, {{ColorType::BLACK, {0, 1}}}));
  levels::Shelf shelf(assets);
  // The levels are written before Start, so that the app finds them when it loads. The same red
  // level is stage 1 and stage 2, to show that the stage and not the level itself makes the
  // difference.
  shelf.WriteMode(FILL_ONE_LINE, EASY, {{1, red}, {2, red}});
  shelf.WriteMode(FILL_ONE_LINE, GameMode::NORMAL, {{1, black}});
  shelf.WriteMode(COLOR_FILL, EASY, {{1, red}});
  Start();
  const std::tuple<GameSltInfo, bool> cases[] = {{{FILL_ONE_LINE, EASY, 1}, false},
                                                 {{FILL_ONE_LINE, EASY, 2}, true},
                                                 {{FILL_ONE_LINE, GameMode::NORMAL, 1}, true},
                                                 {{COLOR_FILL, EASY, 1}, true}};
  for (const auto& [stage, opens] : cases) {
    // Without this, the window of the case before could be found and taken for this one.
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
    driver->Wait(1);
    EXPECT_EQ(driver->FindOfType<FillWindow>() != nullptr, opens)
        << fmt::format("{} {}", stage.name, stage.Key());
  }
  EXPECT_THAT(std::exchange(log.problems, {}),
              testing::ElementsAre(
                  HasSubstr("bad level 1_1: the guide follows a black path, and it has none")));
}

TEST_F(FillGames, ALevelIsPaintedSavedGatheredAndWon) {
  Start("ColorFillEditor");
  const auto type = [&](const char* input, const char* text) {
    driver->Tap(input);
    driver->Type(text);
  };
  const auto paint = [&](const char* brush, const CellPath& cells) {
    driver->Tap(brush);
    std::vector<Vec2> points;
    for (int cell : cells) {
      points.push_back(driver->Get("ListGrid/" + std::to_string(cell)).GlobalBox().Center());
    }
    driver->Drag(points);
  };
  const auto tip = [&] { return driver->Get("lblSaveTip").Text(); };

  type("lblLevel", "two");
  driver->Tap("BtnLoad");
  EXPECT_THAT(tip(), HasSubstr("not a number"));
  type("lblLevel", "1");
  TapAll({"BtnNextLevel", "BtnLoad"});
  EXPECT_EQ(driver->Get("lblIndexTip").Text(), "当前显示关卡： 1_2");
  type("lblColCount", "3");
  type("lblRowCount", "3");
  // The board is set to three rows, and btnLastRow takes one away, which leaves cells 0 to 5.
  TapAll({"btnLastRow", "BtnLoad"});
  paint("BtnColorRed", {0, 1, 2});
  paint("BtnColorBlue", {5, 4});
  driver->Tap("BtnSave");
  // Cell 3 has no colour yet. The brush btnLock blocks it, so that the board can be saved, while
  // btnGridLock1 puts a lock on a cell that stays in play.
  EXPECT_EQ(tip(), "关卡数据错误!  Error : 有格子颜色为空");
  paint("btnLock", {3});
  paint("btnGridKey1", {4});
  paint("btnGridLock1", {1});

  // A plain file with the folder's name makes the save fail, and the tip has to say so. Once it is
  // removed, the same tap succeeds.
  ASSERT_TRUE(WriteFile(folder.Path() / "Assets", "a file in the folder's way"));
  driver->Tap("BtnSave");
  EXPECT_THAT(tip(), HasSubstr("Can't write"));
  log.problems.clear();
  std::filesystem::remove(folder.Path() / "Assets");
  driver->Tap("BtnSave");
  EXPECT_THAT(tip(), testing::StartsWith("保存关卡1-2    ( 12:0:"));

  // The editor's app has to end before the level is gathered and a second app starts on the
  // changed resources.
  driver.reset();
  Gather(COLOR_FILL, folder.Path() / "Assets/Resources/bundle/ColorFill");
  Start();
  Join(COLOR_FILL, 2);
  // Key 4 is not covered yet, so red stops before the lock on cell 1. Blue has to be drawn first.
  EXPECT_EQ(Drag({0, 1}), "R../..B");
  Drag({5, 4});
  Drag({0, 1, 2});
  ExpectWin();
}

}  // namespace
}  // namespace cabinet::colorfill
