/*
 * Plays the tangram and block games through the driver: pieces are dragged from their tray slots
 * onto the board, and the result is read from the models' maps of placed pieces and from the try
 * count. Tests that need levels of their own copy the resources to a temporary folder, write the
 * levels there, and only then start the app with that folder as its assets. The last test goes the
 * whole way, from saving in the editor through gathering to solving the level in the game.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "UI/Common/UIAdGameTipsCom.h"
#include "UI/Common/UICommonGuideFrame.h"
#include "games/shapes/block/rules/block_model.h"
#include "games/shapes/block/view/block_window.h"
#include "games/shapes/tangram/rules/tangram_model.h"
#include "games/shapes/tangram/view/tangram_window.h"
#include "levels/commands.h"
#include "levels/play.h"
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using GameMode::EASY, GameMode::NORMAL;
using enum GameName;
using block::BlockModel, block::BlockWindow, tangram::TangramModel, tangram::TangramWindow;

/// A corner, and the single cell that completes its square, on a board with room to spare.
constexpr char BLOCKS[] = R"({"mapWidth":3,"mapHeight":2,"lstMapGrid":[1,1,1,1,1,1],"lstShape":[
    {"width":2,"height":2,"lstGrid":[1,1,1,0],"tipPos":0},
    {"width":1,"height":1,"lstGrid":[1],"tipPos":4},
    {"width":1,"height":2,"lstGrid":[1,1],"tipPos":2}]})";

// Holds what both games share, as their windows use the same names for tray slots and buttons.
class PlacingGames : public test::AppTest {
 protected:
  Driver& Start(DriverOptions options = {}) {
    Launch(std::move(options));
    SevenRewardTool::inst().SaveRewardInfo();
    return *driver;
  }
  void Join(const GameSltInfo& stage) {
    driver->Join(stage);
    driver->Wait(0.3f);
  }

  /// A copy of the resources, whose levels a test may change.
  levels::Shelf OwnShelf() {
    // The whole tree is copied, because the app started on it needs all the other resources as
    // well.
    std::filesystem::copy(engine::Resources::inst().Root(), folder.Path() / "assets",
                          std::filesystem::copy_options::recursive);
    return levels::Shelf(folder.Path() / "assets");
  }

  // A slot keeps its place when its piece is gone, so it also serves as a target for dropping
  // pieces back.
  Vec2 Slot(int piece) {
    return driver->Get("grapgNotPlacedPos" + std::to_string(piece)).GlobalBox().Center();
  }
  void Tip() {
    driver->Tap("comAdTips");
    driver->Wait(2);
  }
  /// Drags from where the guide's hand presses to where it rests, and sees that all of the hand
  /// stays on the screen on its way.
  void FollowHand() {
    const auto* frame = driver->FindOfType<UI::Common::UICommonGuideFrame>();
    // The point lies inside the guide's frame and is asked for again on each call, so it moves
    // with the hand.
    const auto fingertip = [&] { return frame->LocalToGlobal({22, 22}); };
    // The start must be taken before the frames run, since by then the hand has moved on.
    const Vec2 from = fingertip();
    // The limits start at the wrong ends, so the first frame sets both.
    float left = tk::Stage::DESIGN_SIZE.x, right = 0;
    for (int frames = 0; frames < 52; ++frames) {
      driver->Wait(Driver::FRAME_SECONDS);
      const Rect box = frame->hand->GlobalBox();
      left = std::min(left, box.position.x);
      right = std::max(right, box.Max().x);
    }
    EXPECT_GE(left, 0) << EnumName(GameSltInfo::inst().name);
    EXPECT_LE(right, tk::Stage::DESIGN_SIZE.x) << EnumName(GameSltInfo::inst().name);
    // By now the hand has arrived, so the second call gives the spot to drop on.
    driver->Drag({from, fingertip()});
    driver->Wait(0.3f);
  }
  // Asks about the stage that was joined last, so it has to be called before the next Join.
  static bool IsWon() {
    const GameSltInfo& stage = GameSltInfo::inst();
    return StageModel::inst().HasPassed(stage.name, stage.mode, stage.num);
  }

  test::TempFolder folder;
};

TEST_F(PlacingGames, FollowingTheHandWinsEveryGuideLevel) {
  Start();
  // The numbers are the pieces each guide has to place.
  for (auto [game, steps] :
       {std::pair{TANGRAM, 3}, {TANGRAM_CLASSIC, 3}, {TANGRAM_SHAPES, 4}, {BLOCK, 3}}) {
    Join({game, EASY, 1});
    for (int step = 0; step < steps; ++step) FollowHand();
    EXPECT_TRUE(IsWon()) << EnumName(game);
    EXPECT_TRUE(driver->Find("frmFinish")) << EnumName(game);
    driver->WaitUntil([] { return WindowManager::IsOpened(WindowId::FINISH); }, "the result");
  }
}

TEST_F(PlacingGames, TheGuideGoesOnAfterATipAndAReset) {
  Start();
  for (GameName game : {TANGRAM, BLOCK}) {
    Join({game, EASY, 1});
    Tip();
    driver->Tap("btnReset");
    driver->Wait(0.3f);
    // Two steps finish a guide of three: the tip has placed one piece, and the reset leaves it on
    // the board.
    FollowHand();
    FollowHand();
    EXPECT_TRUE(IsWon()) << EnumName(game);
  }
}

TEST_F(PlacingGames, ATangramPieceIsPreviewedPickedByItsOutlineAndFliesBack) {
  const levels::Shelf shelf = OwnShelf();
  auto level = tangram::ParseTangramLevel(shelf.ReadLevel({TANGRAM_CLASSIC, EASY, 1}).text).value();
  // Without its guide, the level lets any piece be dragged in any order.
  level.lstGuideTransition.clear();
  shelf.WriteMode(TANGRAM_CLASSIC, NORMAL, {{1, ToText(level)}});
  Driver& app = Start({{.assets = shelf.Assets()}});
  Join({TANGRAM_CLASSIC, NORMAL, 1});
  const TangramWindow& window = *app.FindOfType<TangramWindow>();
  const TangramModel& model = TangramModel::inst();

  app.Press(Slot(0));
  app.SlideTo(window.FingerOnStage(0, {0.3, 0.3}));
  // The finger is 0.3 off in both directions, yet the shadow sits exactly on the board's corner,
  // where the piece would land.
  EXPECT_EQ(app.Get("imgShadow").GlobalBox().position, app.Get("frmCanPlaceBg").LocalToGlobal());
  app.Release();
  EXPECT_FALSE(app.Find("imgShadow"));
  // The slot is empty now, and a tap on it must neither bring the piece back nor count as a try.
  app.Tap(Slot(0));
  app.Drag({Slot(1), window.FingerOnStage(1, {0, 0})});
  EXPECT_EQ(model.dicPlacedPolygon.size(), 2);
  EXPECT_EQ(RouletteModel::inst().tryCount(), 0);

  // The second piece lies on top, and its box is the whole board.
  app.Drag({window.ShapeFrame(0).GlobalBox().Center(), Slot(2)});
  app.Wait(0.15f);
  EXPECT_FALSE(model.IsPlaced(0));
  EXPECT_LT(glm::distance(window.ShapeFrame(0).GlobalBox().Center(), Slot(0)), 1);
  EXPECT_EQ(RouletteModel::inst().tryCount(), 1);
}

TEST_F(PlacingGames, ABlockIsPickedByItsCellsEvenAfterATip) {
  const levels::Shelf shelf = OwnShelf();
  shelf.WriteMode(BLOCK, NORMAL, {{1, BLOCKS}});
  Driver& app = Start({{.assets = shelf.Assets()}});
  Join({BLOCK, NORMAL, 1});
  const BlockWindow& window = *app.FindOfType<BlockWindow>();
  const BlockModel& model = BlockModel::inst();

  // The tip puts the corner at its position 0, where it covers cells 0, 1 and 3 of the 3 by 2
  // board.
  Tip();
  app.Tap(Slot(0));
  // Column 1 of row 1 is cell 1 + 1 * 3 = 4, the gap in the corner's box.
  app.Drag({Slot(1), window.FingerOnStage(1, {1, 1})});
  // This tap meets the hinted corner's first cell, and a tap without a drag neither moves it nor
  // counts as a try.
  app.Tap(window.ShapeFrame(0).LocalToGlobal({30, 30}));
  EXPECT_EQ(model.dicPlacedShape, (std::map<int, int>{{0, 0}, {1, 4}}));
  EXPECT_EQ(RouletteModel::inst().tryCount(), 0);

  // The corner now lies on top, and its box holds the single cell.
  app.Drag({window.ShapeFrame(1).GlobalBox().Center(), Slot(2) + Vec2(0, 100)});
  EXPECT_EQ(model.dicPlacedShape, (std::map<int, int>{{0, 0}}));
  // The corner moves to position 1 and covers cells 1, 2 and 4, which works only because the
  // single cell has left cell 4.
  app.Drag({window.ShapeFrame(0).LocalToGlobal({30, 30}), window.FingerOnStage(0, {1, 0})});
  app.Tap("btnReset");
  // A reset leaves a hinted piece on the board, in the place it was moved to and not where the tip
  // had put it.
  EXPECT_EQ(model.dicPlacedShape, (std::map<int, int>{{0, 1}}));
  EXPECT_EQ(RouletteModel::inst().tryCount(), 2);

  Join({BLOCK, NORMAL, 1});
  EXPECT_TRUE(model.dicPlacedShape.empty() && model.lstTipPlacedShape.empty());
}

TEST_F(PlacingGames, TheTrayMagnifiesItsShapesAndATakenOneGrowsFromWhereItLay) {
  Driver& app = Start();
  Join({BLOCK, GameMode::HARD, 30});
  const tk::Widget& shape = app.FindOfType<BlockWindow>()->ShapeFrame(0);
  const Rect resting = shape.GlobalBox();
  EXPECT_EQ(shape.Scale(), Vec2(0.2f));
  // The shape's own scale is 0.2, but it shows at more than 0.4 of its size, so the tray around it
  // enlarges it more than twice.
  EXPECT_GT(resting.size.x, shape.Size().x * 0.4f);

  app.Press(resting.Center());
  // At the moment of the press the shape must not jump to a smaller size when it leaves the
  // enlarged tray. It then grows to full size within 0.15 seconds, and shrinks back when released.
  EXPECT_GE(shape.GlobalBox().size.x, resting.size.x - 1);
  app.Wait(0.15f);
  EXPECT_NEAR(shape.GlobalBox().size.x, shape.Size().x, 0.01);
  app.Release();
  app.Wait(0.15f);
  EXPECT_LT(glm::distance(shape.GlobalBox().position, resting.position), 1);
}

TEST_F(PlacingGames, ATipThatComesDuringADragKeepsItsPlace) {
  Driver& app = Start();
  const auto holdThroughTip = [&](int piece, Vec2 finger) {
    app.Press(Slot(piece));
    app.SlideTo(finger);
    // The tip comes while the finger still holds the very piece that it places. The release that
    // follows must not take the piece off the board again, nor may a second one be placed.
    app.Get<UI::Common::UIAdGameTipsCom>("comAdTips").calleeInvokeTip();
    app.Release();
    app.Wait(0.15f);
  };
  const auto onlyTheFirst = testing::ElementsAre(testing::Key(0));

  Join({TANGRAM, NORMAL, 1});
  holdThroughTip(0, Slot(0) + Vec2(0, 150));
  EXPECT_THAT(TangramModel::inst().dicPlacedPolygon, onlyTheFirst);
  Join({BLOCK, NORMAL, 1});
  holdThroughTip(0, Slot(0) + Vec2(0, 150));
  EXPECT_THAT(BlockModel::inst().dicPlacedShape, onlyTheFirst);
}

TEST_F(PlacingGames, LevelsThatCannotBePlayedAreLoggedAndCrashNothing) {
  const levels::Shelf shelf = OwnShelf();
  // Only the type differs from a level that can be played, so a refusal is due to the type alone.
  const auto withType = [](int type) { return Json::Parse(BLOCKS).Set("levelType", type).Dump(); };
  shelf.WriteMode(BLOCK, NORMAL, {{1, "{"}, {2, withType(1)}, {3, withType(2)}});
  shelf.WriteMode(TANGRAM, NORMAL, {{1, "{}"}});
  Driver& app = Start({{.assets = shelf.Assets()}});
  for (const GameSltInfo stage : {GameSltInfo{TANGRAM, NORMAL, 1},
                                  {BLOCK, NORMAL, 1},
                                  {BLOCK, NORMAL, 2},
                                  {BLOCK, NORMAL, 3}}) {
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
    app.Wait(1);
    EXPECT_FALSE(app.FindOfType<GameWindow>()) << stage.Key();
    // Taking the problems out after each stage makes every count start from zero.
    EXPECT_EQ(std::exchange(log.problems, {}).size(), 1) << stage.Key();
  }
}

TEST_F(PlacingGames, ALevelFromTheEditorIsGatheredAndWon) {
  const levels::Shelf shelf = OwnShelf();
  const auto files = folder.Path() / "Assets/Resources/bundle/Tangram";
  // The shelf's easy mode gets a single level, which the gathered one later replaces.
  shelf.WriteMode(TANGRAM, EASY, {{1, ""}});
  Driver& editor =
      Launch({{.assets = shelf.Assets(), .editorRoot = folder.Path(), .scene = "TangramEditor"}});
  // Loads the named level, saves it at once and returns the text that the editor shows for it.
  const auto openAndSave = [&](const char* mode, const char* level) {
    editor.Get<tk::TextInput>("txtMode/input").SetText(mode);
    editor.Get<tk::TextInput>("txtLevel/input").SetText(level);
    editor.Tap("btnConfirm");
    editor.Tap("btnSaveLevel");
    return editor.Get("txtEditorState").Text();
  };
  // A mode that is no number and a level that does not exist give the same answer, and nothing is
  // written.
  EXPECT_EQ(openAndSave("two", "5"), "保存失败！关卡数据为空！");
  EXPECT_EQ(openAndSave("2", "99"), "保存失败！关卡数据为空！");
  EXPECT_EQ(openAndSave("1", "1"), "关卡1_1保存成功！");
  EXPECT_THAT(ReadFile(files / "1_1.json").value(), testing::HasSubstr(R"("lstPolygon":[])"));
  std::filesystem::remove(files / "1_1.json");
  // A folder that is not empty stands where the file should go, so this save has to fail.
  std::filesystem::create_directories(files / "2_4.json/in the way");
  EXPECT_EQ(openAndSave("2", "4"), "关卡2_4保存失败！");
  // Removes the blocked name and the folder itself, so the next save has to create it anew, and
  // 2_5 is the only level left to gather.
  std::filesystem::remove_all(files);
  EXPECT_EQ(openAndSave("2", "5"), "关卡2_5保存成功！");
  EXPECT_EQ(std::exchange(log.problems, {}).size(), 3);
  // The editor is shut down before the game starts; the reference to it is dead from here on.
  driver.reset();

  // The name carries the mode and the number, so the rename turns the level into the first easy
  // one, which is the stage joined below.
  std::filesystem::rename(files / "2_5.json", files / "1_1.json");
  std::ostringstream report;
  levels::Gather(shelf, TANGRAM, files, report);
  Start({{.assets = shelf.Assets()}}).Join({TANGRAM, EASY, 1});
  levels::Solve(*driver);
  EXPECT_TRUE(IsWon());
}

}  // namespace
}  // namespace cabinet
