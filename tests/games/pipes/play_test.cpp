/*
 * Plays the pipe and flow games in the whole app, from joining a stage to the finish window,
 * including guides, tips, resets, leaving early and levels that cannot be opened. Taps and drags
 * go through the driver, while checks read the shared models and the widgets on stage. Tests that
 * need their own levels copy the resources to a temporary folder, write or gather levels there,
 * and only then start the app on that copy. Time passes only through the driver, so its waits
 * decide how far an animation has come.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "UI/Common/UICommonGuideFrame.h"
#include "games/pipes/flow/rules/flow_io_manager.h"
#include "games/pipes/flow/rules/flow_model.h"
#include "games/pipes/flow/view/flow_window.h"
#include "games/pipes/plumber/rules/plumber_model.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"
#include "games/pipes/plumber/view/pipe_view.h"
#include "levels/commands.h"
#include "levels/play.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/engine/resources.h"
#include "platform/host/process.h"
#include "platform/toolkit/stage.h"
#include "progress/char_model.h"
#include "progress/lobby_utils.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using GameMode::EASY, GameMode::NORMAL, GameMode::HARD, GameMode::ELITE;
using enum GameName;
using flow::FlowWindow;
using plumber::PlumberModel;

class PipeGames : public test::AppTest {
 protected:
  Driver& Start(DriverOptions options = {}) {
    Launch(std::move(options));
    SevenRewardTool::inst().SaveRewardInfo();
    return *driver;
  }

  /// A copy of the resources, whose levels a test may change.
  levels::Shelf OwnShelf() {
    std::filesystem::copy(engine::Resources::inst().Root(), folder.Path() / "assets",
                          std::filesystem::copy_options::recursive);
    return levels::Shelf(folder.Path() / "assets");
  }

  // The pause gives a turned pipe time to move before the next tap.
  void TapCells(std::initializer_list<int> cells) {
    for (int cell : cells) {
      driver->Tap("lstMap/" + std::to_string(cell));
      driver->Wait(0.15f);
    }
  }
  void TapAll(std::initializer_list<const char*> names) {
    for (const char* name : names) driver->Tap(name);
  }
  int RotationAt(int cell) { return PlumberModel::inst().GetPipeModel(cell)[0]->Rotation(); }

  // The wait lets the window open before it is looked up; the result is dereferenced, so the stage
  // has to be one that opens.
  FlowWindow& JoinFlow(const GameSltInfo& stage) {
    driver->Join(stage);
    driver->Wait(1);
    return *driver->FindOfType<FlowWindow>();
  }
  // Cells are turned into stage points by the window that is open, and the points make one drag
  // without lifting.
  void DragThrough(const flow::Path& cells) {
    std::vector<Vec2> points;
    for (int cell : cells) points.push_back(driver->FindOfType<FlowWindow>()->CellOnStage(cell));
    driver->Drag(points);
  }

  tk::Widget* Hand() { return driver->FindOfType<UI::Common::UICommonGuideFrame>(); }
  // The point (22, 22) within the frame is compared with the target, with ten units of tolerance
  // for its movement. The hand must be showing.
  bool HandIsOver(Vec2 point) { return glm::distance(Hand()->LocalToGlobal({22, 22}), point) < 10; }
  // This moves time on by 1.5 seconds whatever the result, so further checks see a later state.
  bool Finishes() {
    driver->Wait(1.5f);
    return WindowManager::IsOpened(WindowId::FINISH);
  }
  long CountShown(std::string_view name) {
    const tk::Widget* board = driver->Find("frmPlay");
    return std::ranges::count_if(driver->Widgets(), [&](const tk::Widget* part) {
      // A part counts when its grandparent is the board, so parts of the same name elsewhere on
      // stage are left out.
      return part->name == name && part->Parent()->Parent() == board;
    });
  }

  test::TempFolder folder;
};

TEST_F(PipeGames, ThePipeGuideOpensOnePipeAtATimeAndStartsOverAfterAReset) {
  Driver& app = Start();
  app.Join({PLUMBER, EASY, 1});
  EXPECT_FALSE(app.Find("groupColorTip"));
  const auto center = [&](const char* cell) { return app.Get(cell).GlobalBox().Center(); };
  // The guide begins with pipe 11. The taps on 13 and 12 come too early and do nothing, 11 turns
  // to 90, and the second tap on 13 is again too early because 12 is next.
  TapCells({13, 12, 11, 13});
  EXPECT_EQ((std::vector{RotationAt(11), RotationAt(12), RotationAt(13)}), (std::vector{90, 0, 0}));
  app.Wait(0.5f);
  EXPECT_TRUE(HandIsOver(center("lstMap/12")));

  app.Tap("btnReset");
  app.Wait(0.5f);
  EXPECT_TRUE(HandIsOver(center("lstMap/11")));
  // After the reset 11 is first again, so the leading 12 is ignored and the other three taps
  // finish the level.
  TapCells({12, 11, 12, 13});
  EXPECT_FALSE(Hand());
  EXPECT_TRUE(Finishes());
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(PipeGames, PipesEndUpDrawnAsTheyStandWhenATurnIsInterrupted) {
  Driver& app = Start();
  app.Join({PLUMBER, ELITE, 31});
  const auto& pipes = PlumberModel::inst().normalPipe;
  for (const char* button : {"comAdTips", "btnReset"}) {
    // Every ninth pipe is tapped and the button follows at once, while those turns are still
    // running.
    for (std::size_t i = 0; i < pipes.size(); i += 9) {
      app.Tap("lstMap/" + std::to_string(pipes[i]->indexInMap));
    }
    app.Tap(button);
  }
  app.Wait(0.5f);
  for (const plumber::PipePtr& pipe : pipes) {
    const auto& node = app.Get<tk::Component>("lstMap/" + std::to_string(pipe->indexInMap));
    EXPECT_TRUE(node.IsTouchable());
    // The drawn angle has to match the model's, whichever turn was cut short by the tip or the
    // reset.
    EXPECT_EQ(node.ChildAt<plumber::PipeView>(1)->Rotation(), RotationAt(pipe->indexInMap));
  }
  levels::Solve(app);
  EXPECT_TRUE(Finishes());
}

TEST_F(PipeGames, LeavingInTheMiddleOfAnythingLeavesNothingBehind) {
  Driver& app = Start();
  for (const GameSltInfo stage : {GameSltInfo{PLUMBER, EASY, 1},
                                  {PLUMBER, HARD, 9},
                                  {FLOW, EASY, 1},
                                  {FLOW_EXTEND, HARD, 9}}) {
    // Two delays make the tap and the return fall at different moments after joining. Stages
    // numbered 1 run the guide, so the tip is tapped in the others.
    for (float seconds : {0.1f, 0.6f}) {
      app.Join(stage);
      app.Wait(seconds);
      app.Tap({180, 564});
      if (stage.num > 1) app.Tap("comAdTips");
      app.Back();
      EXPECT_TRUE(WindowManager::IsOpened(WindowId::LB_GAME_STAGE));
      app.Wait(1);
    }
  }
  EXPECT_FALSE(PlumberModel::inst().guideMode);

  // The pool's frames go with their package.
  LobbyUtils::RestartGame();
  app.Wait(1);
  JoinFlow({FLOW, EASY, 2});
  levels::Solve(app);
  EXPECT_TRUE(Finishes());
}

TEST_F(PipeGames, TheFlowGuideShowsTheLowestOpenColour) {
  Start();
  const FlowWindow& window = JoinFlow({FLOW, EASY, 1});
  // This joins the first colour, so the hand moves on to cell 5, where the next one begins; the
  // reset takes it back to cell 0.
  DragThrough({0, 3});
  EXPECT_TRUE(HandIsOver(window.CellOnStage(5)));
  driver->Tap("btnReset");
  driver->Wait(0.3f);
  EXPECT_TRUE(HandIsOver(window.CellOnStage(0)));
  for (const auto& [path] : window.Links().Level().lstAnswer) DragThrough(path);
  EXPECT_FALSE(Hand());
  EXPECT_TRUE(Finishes());
}

TEST_F(PipeGames, TheFlowGuideHandStaysOnTheScreen) {
  Start();
  for (GameName game : {FLOW, FLOW_EXTEND}) {
    const FlowWindow& window = JoinFlow({game, EASY, 1});
    for (const auto& [path] : window.Links().Level().lstAnswer) {
      float left = tk::Stage::DESIGN_SIZE.x, right = 0;
      // The box is measured on every frame for four seconds and its extremes are kept, so a hand
      // that leaves the screen for a moment is caught too. Drawing the path then moves the guide
      // to the next colour.
      for (int frames = 0; frames < 4 / Driver::FRAME_SECONDS; ++frames) {
        driver->Wait(Driver::FRAME_SECONDS);
        const Rect box = driver->FindOfType<UI::Common::UICommonGuideFrame>()->hand->GlobalBox();
        left = std::min(left, box.position.x);
        right = std::max(right, box.Max().x);
      }
      EXPECT_GE(left, 0) << EnumName(game);
      EXPECT_LE(right, tk::Stage::DESIGN_SIZE.x) << EnumName(game);
      DragThrough(path);
    }
  }
}

TEST_F(PipeGames, ReusedFlowCellsShowNothingOfTheBoardBefore) {
  Driver& app = Start();
  JoinFlow({FLOW_EXTEND, EASY, 20});
  app.Tap("comAdTips");
  EXPECT_EQ(CountShown("imgTip"), 2);
  app.Join({FLOW, EASY, 30});
  // Leaving after 0.07 seconds catches the second board while it is still appearing, so its cells
  // go back half shown.
  app.Wait(0.07f);

  const FlowWindow& window = JoinFlow({FLOW_EXTEND, HARD, 30});
  // One line part for each of a colour's two dots, and nothing of the tip, bridge or background
  // from the boards before.
  EXPECT_EQ(CountShown("frmLine"), 2 * window.Links().ColorCount());
  for (const char* part : {"frmLineBg", "frmLineBg2", "frmLine2", "imgBridge", "imgTip"}) {
    EXPECT_EQ(CountShown(part), 0) << part;
  }
  for (const tk::Widget* child : app.Get<tk::Component>("frmPlay").Children()) {
    EXPECT_EQ(child->Alpha(), 1);
  }
}

TEST_F(PipeGames, AFlowTipThatHasNothingToLayIsNotCharged) {
  const levels::Shelf shelf = OwnShelf();
  // SaveLevelData takes no folder, so the editor root must be set before it writes; Gather reads
  // the level from beneath that root.
  host::Process::inst().editorRoot = folder.Path();
  ASSERT_TRUE(flow::FlowIOManager::SaveLevelData(
      FLOW_EXTEND, {.mode = 1,
                    .level = 2,
                    .width = 5,
                    .height = 5,
                    .lstGridData = std::vector(25, flow::FlowGridState::Normal),
                    .lstAnswer = {{{0, 1, 2, 3, 4}}, {{5,  6,  7,  8,  9,  14, 13, 12, 11, 16,
                                                       17, 18, 19, 24, 23, 22, 21, 20, 15, 10}}}}));
  std::ostringstream report;
  levels::Gather(shelf, FLOW_EXTEND, folder.Path() / "Assets/Resources/bundle/FlowExtend", report);

  Start({{.assets = shelf.Assets()}});
  JoinFlow({FLOW_EXTEND, EASY, 2});
  // Cells 5 and 10 touch, so this joins the second colour directly instead of along its winding
  // answer. The first tip lays the top row, the second finds both pairs joined, and the board
  // stays unfinished because most cells are bare.
  DragThrough({5, 10});
  TapAll({"comAdTips", "comAdTips"});
  EXPECT_EQ(CharModel::inst().FreeTipCnt(), 1);
  EXPECT_FALSE(Finishes());
}

TEST_F(PipeGames, ALevelThatIsEmptyOrMalformedOpensNoWindow) {
  using enum plumber::PipeType;
  using enum plumber::PipeColor;
  // The route runs through the empty cell between the source and the end.
  const plumber::PlumberData routeOffThePipes{
      ToText(plumber::PlumberLevelData{.mapLength = 2,
                                       .pipeList = {{0, START, RED, 270}, {2, END, RED, 270}}}),
      ToText(plumber::PlumberAnswerData{.pathList = {{{{0, 270}, {1, 0}, {2, 270}}}}})};
  const levels::Shelf shelf = OwnShelf();
  shelf.WriteMode(
      PLUMBER, NORMAL,
      {{1, "{"}, {2, R"({"levelData":"","answerData":""})"}, {3, ToText(routeOffThePipes)}});
  shelf.WriteMode(FLOW, NORMAL, {{1, R"({"width":5,"height":5})"}});
  Driver& app = Start({{.assets = shelf.Assets()}});
  for (const GameSltInfo stage : {GameSltInfo{PLUMBER, NORMAL, 1},
                                  {PLUMBER, NORMAL, 2},
                                  {PLUMBER, NORMAL, 3},
                                  {FLOW, NORMAL, 1}}) {
    // A good level is opened and closed first, so the models already hold valid data when the bad
    // level is asked for and its remains must not open a window.
    app.Join({stage.name, EASY, 5});
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
    app.Wait(1);
    EXPECT_FALSE(app.FindOfType<GameWindow>()) << stage.Key();
  }
  EXPECT_TRUE(log.Mentions("bad level 2_3: a route passes through cell 1, which holds no pipe"));
  // The exchange empties the list while counting it. Four stages leave three problems, so at least
  // one is refused without a message.
  EXPECT_EQ(std::exchange(log.problems, {}).size(), 3);
}

TEST_F(PipeGames, ALevelMadeInTheEditorIsGatheredAndWon) {
  const levels::Shelf shelf = OwnShelf();
  Driver& editor = Launch({{.editorRoot = folder.Path(), .scene = "PlumberEditor"}});
  TapAll({"btnNextMap", "btnNextMap", "btnNextMap", "btnCreateMap", "txtLevel"});
  // Letters are refused, and the field goes back to 1.
  editor.Type("x\n");
  EXPECT_EQ(editor.Get("txtLevel").Text(), "1");
  editor.Tap("txtLevel");
  editor.Type("12");

  // Upside down at first: a source that points down from the bottom row, to be swapped to the top.
  editor.Tap("startPipe");
  // On three by three cells, 6 is the bottom left corner. Swapping top and bottom later moves the
  // source from 6 to 0 and the end from 1 to 7, while 3 and 4 stay in the middle row, which gives
  // the route 0, 3, 4, 7.
  TapCells({6});
  editor.Type("2");
  TapCells({3, 4, 4, 4, 8});
  TapAll({"btnClear", "lstMap/8", "endPipe"});
  TapCells({1, 1, 1});
  TapAll({"btnInitAnswer"});
  EXPECT_EQ(editor.Get("txtAnsewers").Text(), "答案设置不正确，缺少1条路线");
  TapAll({"btnUpTransDown", "btnInitAnswer"});
  EXPECT_EQ(editor.Get("txtAnsewers").Text(), "保存成功");
  TapAll({"btnRandomSP", "btnSaveLevel", "btnClearMap", "btnLoadMap"});
  // The two pipes are 3 and 4; cell 8 was cleared. The level is read back shuffled, so the step
  // count is not 0 until the answer is loaded.
  EXPECT_THAT(editor.Get("txtInfo").Text(), ::testing::HasSubstr("K:2\nDK:0\nT:0\nALL:2"));
  EXPECT_NE(editor.Get("txtStep").Text(), "0");
  editor.Tap("btnLoadAnswer");
  EXPECT_EQ(editor.Get("txtStep").Text(), "0");

  // The batch answers the levels as they are saved, and this one is shuffled.
  const auto files = folder.Path() / plumber::PlumberSaveTool::FOLDER;
  // The folder cannot be copied into itself while it is being read, so the copy is made beside it
  // and then moved inside.
  std::filesystem::copy(files, folder.Path() / "temp");
  std::filesystem::rename(folder.Path() / "temp", files / "temp");
  editor.Tap("btnAnswerBatch");
  editor.Step(3);
  EXPECT_EQ(editor.Get("txtAnsewers").Text(), "1_12_answer.json: 答案设置不正确，缺少1条路线");
  // The editor has to be gone before the game starts, and its reference may not be used from here
  // on.
  driver.reset();

  std::ostringstream report;
  levels::Gather(shelf, PLUMBER, files, report);
  Driver& app = Start({{.assets = shelf.Assets()}});
  app.Join({PLUMBER, EASY, 12});
  EXPECT_EQ(PlumberModel::inst().mapLength, 3);
  levels::Solve(app);
  EXPECT_TRUE(Finishes());
}

}  // namespace
}  // namespace cabinet
