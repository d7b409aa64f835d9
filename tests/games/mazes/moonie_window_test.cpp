/*
 * Plays MOONIE through its window and makes levels with its editor tool. Game tests put a board on
 * the shelf or use a shipped stage, swipe or take hints, and read the ball from the window's own
 * MooniePlay. Tool tests tap the editor's boxes or call LevelDraft directly, and the saved level
 * is then gathered into the game and won. Slides and replays take time, so the waits between input
 * and check are part of each scenario.
 */
#include "core/editor_files.h"
#include "games/mazes/maze_app_test.h"
#include "games/mazes/moonie/editor/create_moonie_level.h"
#include "games/mazes/moonie/view/moonie_play_window.h"
#include "games/moonie/maker.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scenes.h"

namespace cabinet::moonie {
namespace {

using enum MoveDirection;

class MoonieApp : public test::MazeAppTest {
 protected:
  /// A staircase of seven slides, with its answer or without.
  void PlayStairs(bool hasAnswer = true) {
    // The slides stop at (3, 1), (3, 3), (1, 3), (1, 5), (3, 5), (3, 7) and (1, 7).
    MoonieLevelData level = FromPicture({"o..", "##.", "...", ".##", "...", "##.", "..."});
    if (hasAnswer) level.pathInfo = Rolled(level, {{RIGHT, DOWN, LEFT, DOWN, RIGHT, DOWN, LEFT}});
    shelf.WriteMode(GameName::MOONIE, GameMode::EASY, {{3, level.ToJson()}});
    Start();
    Enter(GameName::MOONIE, 3);
  }

  // Looked up on each call, so it follows the window that is open now; one must be open.
  MooniePlayWindow& Window() const { return *driver->FindOfType<MooniePlayWindow>(); }
  Cell Ball() const { return Window().Play().Ball(); }
};

TEST_F(MoonieApp, TutorialTakesOnlyItsSwipesAndStartsAgainOnReset) {
  Start();
  Enter(GameName::MOONIE, 1);
  Swipe("^");
  EXPECT_EQ(Ball(), (Cell{1, 5}));
  // The middle swipe is refused. Had it been taken, the ball would have returned to the first
  // column and gone up to (1, 1).
  Swipe("><^");
  EXPECT_EQ(Ball(), (Cell{5, 1}));
  driver->Tap("btnReset");
  driver->Wait(0.5f);
  EXPECT_TRUE(driver->Find("guideFinger"));
  Swipe(">^<v");
  EXPECT_FALSE(driver->Find("guideFinger"));
  ExpectWin();

  // Won by a hint, with none of its swipes made.
  Enter(GameName::MOONIE, 2);
  driver->Tap("comAdTips");
  driver->WaitUntil([&] { return Window().Play().IsWon(); }, "the replay");
  driver->Wait(0.3f);
  EXPECT_FALSE(driver->Find("guideFinger"));
  ExpectWin();

  // Left while its hand is moving.
  Enter(GameName::MOONIE, 2);
  driver->Back();
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::MOONIE));
  driver->Tap("btnHome");
  driver->Wait(3);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::MOONIE));
}

TEST_F(MoonieApp, OneHeldDragChainsSlides) {
  PlayStairs();
  driver->Press({300, 500});
  // Each point lies 12 pixels from the one before, just past the swipe threshold. The last one
  // shows that the drag is measured afresh after each slide: from the press it would be (0, 12), a
  // swipe down, and not the left turn that brings the ball to (1, 3).
  for (Vec2 point : {Vec2(312, 500), Vec2(312, 512), Vec2(300, 512)}) {
    driver->SlideTo(point);
    driver->Wait(0.2f);
  }
  driver->Release();
  EXPECT_EQ(Ball(), (Cell{1, 3}));
}

TEST_F(MoonieApp, HintKeepsTheBoardBusyAndTheNextGoesOnFromIt) {
  PlayStairs();
  driver->Tap("comAdTips");
  driver->Wait(0.35f);
  // Both this second tip and the drag come during the replay and have no effect: one tip is
  // charged, and the ball ends where five slides of the answer lead.
  driver->Tap("comAdTips");
  driver->Drag({{300, 500}, {320, 500}});
  EXPECT_EQ(Ball(), (Cell{1, 1}));
  driver->Wait(4);
  EXPECT_EQ(TipsTaken(), 1);
  EXPECT_EQ(Ball(), (Cell{3, 5}));

  // These swipes leave the hint's route for (1, 3). The next tip first puts the ball back at (3,
  // 5) and then plays the last two slides.
  Swipe("<^");
  driver->Tap("comAdTips");
  driver->Wait(0.4f);
  EXPECT_EQ(Ball(), (Cell{3, 5}));
  ExpectWin();
}

TEST_F(MoonieApp, DeveloperCanStoreAnAnswerAndPassTheLevel) {
  PlayStairs(false);
  // AddPath follows each swipe so that both slides are in allPath before it is stored.
  for (const char* arrow : {">", "v"}) {
    Swipe(arrow);
    Window().AddPath();
  }
  const Path path = Rolled(Window().Play().Level(), {{RIGHT, DOWN}});
  Window().UpDateLevelData(Window().allPath);
  const auto text = EditorFiles::Read("Assets/Resources/bundle/Moonie/1_3.json");
  EXPECT_EQ(MoonieLevelData::FromJson(text.value()).value().pathInfo, path);

  // Hints go by the new answer.
  Swipe("<");
  // The swipe had taken the ball on to (1, 3); this brings it to the end of the stored answer at
  // (3, 3).
  Window().ResetFindPath();
  driver->Wait(1);
  EXPECT_EQ(Ball(), path.back());
  engine::StartRoutine(&Window(), Window().PassLevel());
  ExpectWin();
}

TEST_F(MoonieApp, EveryThirdResetOffersTheWheel) {
  PlayStairs();
  // The count stays at 0 for two resets and jumps to 3 with the third.
  for (int expected : {0, 0, 3}) {
    Swipe(">");
    driver->Tap("btnReset");
    driver->Wait(0.5f);
    EXPECT_FALSE(Window().Play().IsPainted({2, 1}));
    EXPECT_EQ(RouletteModel::inst().tryCount(), expected);
  }
}

TEST_F(MoonieApp, ShortColourTableOpensNothing) {
  ASSERT_TRUE(WriteFile(assets / "bundle/Moonie/AllColor.txt", "1,0,0,0,255\n"));
  Start();
  Enter(GameName::MOONIE, 1);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::MOONIE));
  EXPECT_TRUE(log.Mentions("1 colours of 5"));
  log.problems.clear();
}

TEST_F(MoonieApp, LevelFromTheToolIsSolvedSavedGatheredAndWon) {
  using Tool = CreateMoonieLevel;
  Start("MoonieEditor");
  Tool* tool = nullptr;
  for (auto* root : engine::Scenes::inst().Roots()) tool = tool ? tool : root->GetComponent<Tool>();
  // Without text this is a plain click; with it, the click puts the focus in a field before
  // typing.
  const auto tap = [&](const Rect& box, std::string_view text = {}) {
    driver->Tap(box.Center());
    if (!text.empty()) driver->Type(text);
    driver->Step(2);
  };
  tap(Tool::FIELD_X, "5");
  tap(Tool::FIELD_Y, "5");
  // Five by five includes the ring, so the open part is three by three. From a corner the ball
  // runs along its edges and cannot cross the middle, hence the unreached (2, 2).
  tap(Tool::CreateMapBtn);
  tap(Tool::SetPlayerBtn);
  tap(tool->CellBox({1, 3}));
  tap(Tool::FindPathBtn);
  EXPECT_EQ(tool->Draft().Status(), "不可过关卡");
  EXPECT_EQ(tool->Draft().Unreached(), (Cell{2, 2}));

  // A second tap ends the placing of the start, so the clicks below change cells instead of moving
  // it.
  tap(Tool::SetPlayerBtn);
  // The first click only takes the mark away, and the ring cannot be changed.
  for (Cell cell : {Cell{2, 2}, {2, 2}, {0, 1}}) tap(tool->CellBox(cell));
  tap(Tool::FindPathBtn);
  EXPECT_EQ(tool->Draft().Status(), "可过关卡");
  tap(Tool::LEVEL_NAME, "1_9");
  tap(Tool::SaveLevelBtn);
  EXPECT_EQ(tool->Draft().Status(), "保存成功");

  GatherAndRestart(GameName::MOONIE, "Moonie");
  Enter(GameName::MOONIE, 9);
  // One hint is enough: with a wall in the middle the way round takes four slides, and a hint
  // shows up to five.
  driver->Tap("comAdTips");
  ExpectWin();
}

TEST_F(MoonieApp, ToolRefusesBadInputAndForgetsAnEarlierBoard) {
  Start("MoonieEditor");
  LevelDraft draft;
  for (const char* side : {"x", "2", "1000"}) EXPECT_FALSE(draft.CreateMap("5", side)) << side;
  draft.CreateMap("4", "3");
  draft.OnSetPlayerState = true;
  draft.OnClickML({1, 1});
  draft.FindPath();
  for (const char* name : {"", "../up", "2_4"}) draft.SaveLevel(name);
  EXPECT_EQ(EditorFiles::List("Assets/Resources/bundle/Moonie"),
            std::vector<std::string>{"2_4.json"});
  // "../up" would have landed in this folder.
  EXPECT_TRUE(EditorFiles::List("Assets/Resources/bundle").empty());

  // A new map discards the path found for the old one, so saving asks for a search first, and the
  // search then misses a start.
  draft.CreateMap("3", "3");
  draft.SaveLevel("2_5");
  EXPECT_EQ(draft.Status(), "先进行运算，再保存关卡");
  draft.FindPath();
  EXPECT_EQ(draft.Status(), "没有设置起点");
  EXPECT_TRUE(draft.LoadLevel("2", "4"));
  EXPECT_EQ(draft.Board().Start(), (Cell{1, 1}));
}

TEST(MoonieTool, GridTextBecomesALevelThatStartsAtTheFootOfItsFirstColumn) {
  const auto text = [](std::string_view rows) {
    // Five lines before the grid and four after it are skipped.
    return fmt::format("a\nb\nc\nd\ne\n{}w\nx\ny\nz", rows);
  };
  // Inside the ring of zeros, 1 and 7 both become open cells and 0 a wall. The start is the lowest
  // open cell of the first column, (1, 2).
  EXPECT_EQ(ConvertGridText(text("0,0,0,0,\r\n0,1,7,0,\n0,1,0,0,\n0,0,0,0\n")),
            FromPicture({"..", "o#"}));
  // No rows, no open cell, and rows of unequal length.
  for (const char* rows : {"", "0,0,\n0,0,\n", "1,1,\n1,\n"})
    EXPECT_FALSE(ConvertGridText(text(rows)));
}

}  // namespace
}  // namespace cabinet::moonie
