/*
 * Plays Maze Dash on boards drawn as text. A small harness turns a picture into a started model,
 * plays each swipe to its end in short time steps and draws the result as text again, so a case is
 * a board, its swipes and the board after. The stuck check, the search and the taken portal exit
 * are tested on the model's tool directly, without time passing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "games/maze_dash/picture.h"
#include "games/mazes/maze_dash/rules/maze_dash_play.h"

namespace cabinet::maze_dash {
namespace {

using enum MazeDashDirection;
using Rows = std::vector<std::string_view>;

class Game {
 public:
  explicit Game(const Rows& rows, AnswerStack answer = {})
      : model(Started(FromPicture(rows))), play(model) {
    model.levelData.staAnswer = std::move(answer);
    play.ResetHandle();
  }

  /// Swipes given as arrows.
  void Swipe(std::string_view arrows) {
    for (char arrow : arrows) Swipe(ALL_DIRECTIONS[ARROW_LETTERS.find(arrow)]);
  }
  void Swipe(MazeDashDirection direction) {
    play.StartMove(direction);
    // Advance gives nothing while the move runs and a value at its end, which may be 0, so only
    // its presence counts. A blocked swipe passes through here too and is still tracked.
    while (!play.Advance(0.02f)) {
    }
    play.TrackAnswer();
  }
  void Tip() {
    play.TipHandle();
    while (const auto direction = play.NextTipMove()) Swipe(*direction);
  }

  /// The board as it is now, with '/' between rows.
  std::string Board() const {
    MazeDashLevelData now = model.levelData;
    // Items used up leave lstItem but stay in the level data, so they are taken out of the copy
    // before it is drawn.
    for (int cell : now.dicItemData.Keys()) {
      if (std::ranges::count(model.lstItem, cell) == 0) now.dicItemData.Remove(cell);
    }
    std::string board = ToPicture(now);
    for (std::size_t i = 0; i < model.lstPlayerModel.size(); ++i) {
      for (int cell : model.lstPlayerModel[i].lstPlayerBody)
        board[cell] = static_cast<char>('1' + i);
    }
    // Works from the last row up, so that a slash does not shift the places still to come: with
    // three rows of four, 8 and then 4.
    for (int row = now.rowCount - 1; row > 0; --row) board.insert(row * now.colCount, "/");
    return board;
  }

  MazeDashModel model;
  MazeDashPlay play;
};

TEST(MazeDashRules, SwipesLeaveTheBoardAsTheItemsDemand) {
  struct Case {
    const char* what;
    Rows rows;
    std::string_view swipes, after;
  };
  const Case cases[] = {
      {"no wrapping", {"..1", "..."}, "><<", "111/..."},
      {"wall and hole", {"1.#.", "....", "._.."}, ">v", "11#./.1../._.."},
      {"own trail", {"1..", "..."}, ">v<^", "111/111"},
      {"earlier snake first", {"1.v.", "2..."}, ">", "111./221."},
      {"later snake second", {"2.v.", "1..."}, ">", "222./1111"},
      {"wall breaks and stops", {"1.x."}, ">", "11.."},
      {"broken wall lets by", {"1.x."}, ">>", "1111"},
      {"arrow met head-on", {"1.<."}, ">", "11<."},
      {"portal", {"1O..", ".O.."}, ">", "11../.111"},
      {"wall behind an entry stays", {"1Ox.", ".O.x"}, ">", "11x./.11."},
      {"one key of two", {"1kL.", ".k.."}, ">", "11L./.k.."},
      {"last key opens at once", {"1kkL."}, ">", "11111"},
      {"key taken too late", {"1L.", "2k."}, ">", "1../222"},
      {"key taken in time", {"2L.", "1k."}, ">", "222/111"},
  };
  for (const auto& [what, rows, swipes, after] : cases) {
    Game game(rows);
    game.Swipe(swipes);
    EXPECT_EQ(game.Board(), after) << what;
    // These are the signs of cells still to be covered; walls, holes, bodies and slashes do not
    // count.
    const auto bare = std::ranges::count_if(after, [](char c) { return std::strchr(".xkL<O", c); });
    EXPECT_EQ(game.model.needFillCount, bare) << what;
  }
}

TEST(MazeDashRules, PortalWithATakenExitCarriesNobody) {
  MazeDashLevelData level = FromPicture({"1O.", "__O"});
  // A second snake is put on cell 5, the portal's exit, so the first slides over the entry at 1
  // and stops at 2.
  level.lstPlayerData.push_back({5});
  MazeDashModel model = Started(level);
  MazeDashModelTool(model).AchievePlayerMoveInfo(RIGHT, model.lstPlayerModel, model.lstItem);
  EXPECT_EQ(model.lstPlayerModel[0].lstPlayerBodyTemp, (std::vector{1, 2}));
}

TEST(MazeDashRules, MoveUnfoldsOverTimeAndItemsGoWhenReached) {
  Game game({"1..v", "O..O", "...."});
  EXPECT_TRUE(game.play.StartMove(RIGHT));
  // Six cells, of which the jump takes no time.
  EXPECT_FLOAT_EQ(game.model.lstPlayerModel[0].speed, 50);
  // At a speed of 50 the five timed steps last 0.1 seconds: 0.025 leaves the arrow at cell 3
  // unreached, and 0.08 more ends the move.
  EXPECT_FALSE(game.play.Advance(0.025f));
  EXPECT_EQ(game.Board(), "111v/O..O/....");
  EXPECT_FALSE(game.play.CanMove());
  EXPECT_EQ(game.play.Advance(0.08f), 0);

  // One direction for each body cell 0 1 2 3 7 4 8; the arrow's cell 3 already has the new one.
  EXPECT_EQ(game.model.lstPlayerModel[0].lstDirection,
            (std::vector{RIGHT, RIGHT, RIGHT, DOWN, DOWN, DOWN, DOWN}));
  EXPECT_EQ(game.model.lstPassedTransfer, (std::vector{7, 4}));
  EXPECT_EQ(game.model.lstPassedTransferDirection, (std::vector{DOWN, UP}));
}

TEST(MazeDashRules, StuckOnlyWhenNothingCanMoveOrBreak) {
  for (auto [row, stuck] : {std::pair{"1#.", true}, {"1<.", true}, {"1x.", false}}) {
    Game game({row});
    EXPECT_EQ(MazeDashModelTool(game.model).IsStuck(), stuck) << row;
    EXPECT_EQ(game.Board(), row);
  }
}

TEST(MazeDashRules, SearchFindsTheFirstAnswerInTrialOrder) {
  const std::pair<Rows, AnswerStack> cases[] = {
      {{"1", "."}, {DOWN}},
      {{"1.", ".."}, {RIGHT, DOWN, LEFT}},
      {{"1x."}, {RIGHT, RIGHT}},
      {{"1..", "..#"}, {DOWN, RIGHT, UP, RIGHT}},
      {{".1."}, {}},
  };
  for (const auto& [rows, answer] : cases) {
    // The answer is preset to UP, to show that a search replaces it, or empties it when there is
    // none.
    Game game(rows, {UP});
    EXPECT_EQ(MazeDashModelTool(game.model).AchieveAnsterStep(), !answer.empty());
    EXPECT_EQ(game.model.levelData.staAnswer, answer);
  }
}

TEST(MazeDashHints, GoBackToTheLastRightSwipeAndPlayTwoMore) {
  // Two more swipes follow the ones kept: after a right first swipe these are down and left, and
  // after four right ones only the last is left to play.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "111/..1/..1"},
      {"v>", "111/..1/..1"},
      {">", "111/..1/111"},
      // A blocked swipe leaves the answer, so the right ones after it no longer count.
      {">^v<", "111/..1/111"},
      {">v<^", "111/111/111"},
  };
  for (const auto& [swipes, after] : cases) {
    Game game({"1..", "...", "..."}, {RIGHT, DOWN, LEFT, UP, RIGHT});
    game.Swipe(swipes);
    game.Tip();
    EXPECT_EQ(game.Board(), after) << swipes;
  }
}

}  // namespace
}  // namespace cabinet::maze_dash
