/*
 * Plays a Moonie level whose stored data holds no answer, to show that a tip is then free and that
 * the search can still solve the board. The level goes onto the shelf before the app starts and
 * enters it.
 */
#include "games/mazes/maze_app_test.h"
#include "games/mazes/moonie/view/moonie_play_window.h"
#include "games/moonie/maker.h"

namespace cabinet::moonie {
namespace {

class MoonieSearch : public test::MazeAppTest {
 protected:
  /// A staircase of seven slides, with no answer stored.
  void PlayStairs() {
    const MoonieLevelData level = FromPicture({"o..", "##.", "...", ".##", "...", "##.", "..."});
    shelf.WriteMode(GameName::MOONIE, GameMode::EASY, {{3, level.ToJson()}});
    Start();
    Enter(GameName::MOONIE, 3);
  }

  MooniePlayWindow& Window() const { return *driver->FindOfType<MooniePlayWindow>(); }
};

TEST_F(MoonieSearch, TipWithoutAnAnswerCostsNothingButTheSearchStillFindsTheWay) {
  PlayStairs();
  Swipe(">v");
  driver->Tap("comAdTips");
  EXPECT_EQ(TipsTaken(), 0);
  Window().HintStart();
  // The search goes on after HintStart returns, so the win is checked once "solving" has gone.
  driver->WaitUntil([&] { return !driver->Find("solving"); }, "the search", 600);
  ExpectWin();
}

}  // namespace
}  // namespace cabinet::moonie
