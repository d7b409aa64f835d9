/*
 * Checks the MOONIE rules without a window: reading levels and colour tables, turning drags into
 * directions, replaying hints, searching for a path and judging whether a board is safe. Boards
 * are drawn as text and gain a closed ring, so the top left cell of a drawing is (1, 1). Rolled
 * turns swipes into the cells they cross, and SwipesOf turns a path back into swipes.
 */
#include <gtest/gtest.h>

#include "games/mazes/moonie/rules/automatic_find_path.h"
#include "games/moonie/maker.h"
#include "games/moonie/slide_graph.h"
#include "support/log_capture.h"

namespace cabinet::moonie {
namespace {

using enum MoveDirection;
using Swipes = std::vector<MoveDirection>;

TEST(MoonieFormat, WidthComesLastAndBadLevelsAreRefused) {
  // Thirteen numbers are twelve cells and the width 4, which gives a height of 3. The 9 marks the
  // start at (1, 1).
  const auto level = MoonieLevelData::FromJson(R"({"levelData": [1,1,1,1, 1,9,2,1, 1,1,1,1, 4],
      "pathInfo": [{"X": 1, "Y": 1}, {"X": 2, "Y": 1}], "hintType": 2})");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->Height(), 3);
  EXPECT_EQ(level->Start(), (Cell{1, 1}));
  EXPECT_EQ(MoonieLevelData::FromJson(level->ToJson()), level);

  const std::array<std::string_view, 3> cases[] = {
      {"", "", "empty"},
      {"1,1,1,1, 1,9,2,1, 1,1,1,1, 0", "", "side of 0"},
      {"1,1,1,1, 1,9,2,1, 1,1,1,1, 1, 4", "", "short"},
      {"1,1,1,1, 1,9,3,1, 1,1,1,1, 4", "", "no kind"},
      {"1,1,1,1, 1,9,9,1, 1,1,1,1, 4", "", "one start"},
      {"1,1,1,1, 1,9,2,2, 1,1,1,1, 4", "", "gap"},
      {"1,1,1,1, 1,9,2,1, 1,1,1,1, 4", R"({"X":2,"Y":1})", "begin"},
      {"1,1,1,1, 1,9,2,1, 1,1,1,1, 4", R"({"X":1,"Y":1},{"X":1,"Y":99})", "step 1"},
  };
  for (const auto& [grid, path, reason] : cases) {
    // A fresh capture for each case keeps an earlier case's message from satisfying this one.
    const test::LogCapture log;
    EXPECT_FALSE(MoonieLevelData::FromJson(
        fmt::format(R"({{"levelData": [{}], "pathInfo": [{}]}})", grid, path)));
    EXPECT_TRUE(log.Mentions(reason)) << reason;
  }
}

TEST(MoonieFormat, ColourTableKeepsLowBitsAndNeedsFiveWholeLines) {
  const std::string four = "1,0,0,0,0\r\n\r\n2,0,0,0,0\n3,0,0,0,0\n4,0,0,0,0\n";
  const auto table = ParseColorTable("\n0,300,10,20,255\n" + four);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 5u);
  // 300 keeps its low eight bits, 300 - 256 = 44 = 0x2C. The leading 0 of the line is no part of
  // the colour.
  EXPECT_EQ(table->front().Pack(), 0x2C0A14FFu);
  for (const char* fifth : {"", "5,0,0,0", "5,0,red,0,0"})
    EXPECT_FALSE(ParseColorTable(four + fifth));
}

TEST(MoonieRules, DragIsReadBeyondTenPixelsAndTiesAreVertical) {
  // Ten pixels are not enough, eleven are. (-30, 29) is LEFT because 30 outweighs 29.
  const std::pair<Vec2, MoveDirection> cases[] = {
      {{10, -10}, NONE}, {{11, 11}, DOWN}, {{-11, -11}, UP}, {{11, 3}, RIGHT}, {{-30, 29}, LEFT}};
  for (const auto& [drag, direction] : cases) EXPECT_EQ(ReadSwipe(drag), direction);
}

Swipes Bumps(const Replay& replay) {
  Swipes bumps;
  for (const Replay::Move& move : replay.moves) {
    if (move.bump != NONE) bumps.push_back(move.bump);
  }
  return bumps;
}

TEST(MoonieHints, EachShowsFiveSlidesAndGoesOnFromTheLast) {
  MoonieLevelData level = FromPicture({"o..", "##.", "...", ".##", "..#"});
  level.pathInfo = Rolled(level, Swipes{RIGHT, LEFT, RIGHT, DOWN, LEFT, DOWN, RIGHT});
  MooniePlay play(level);
  EXPECT_EQ(Bumps(play.HintDataFindPath()), (Swipes{RIGHT, LEFT, RIGHT, DOWN, LEFT}));

  play.Reset();
  play.RestoreHintPath();
  // Five slides end here: right to (3, 1), back, right again, down to (3, 3) and left to (1, 3).
  // Two remain, down to (1, 5) and right to (2, 5).
  EXPECT_EQ(play.Ball(), (Cell{1, 3}));
  const Replay rest = play.HintDataFindPath();
  // The turn before a last slide of one cell is taken without a bump.
  EXPECT_EQ(Bumps(rest), Swipes{RIGHT});
  for (const Replay::Move& move : rest.moves) play.MoveTo(move.cell);
  EXPECT_TRUE(play.IsWon());
  EXPECT_FALSE(play.HasHint());
}

TEST(MoonieSearch, PaintsWhatItCanThenFetchesTheRest) {
  struct Case {
    std::vector<std::string_view> rows;
    Swipes swipes;
    std::optional<Cell> unreached;
  };
  const Case cases[] = {
      {{"...", ".#.", "o.."}, {UP, RIGHT, DOWN, LEFT}},
      {{".o.."}, {RIGHT, LEFT}},
      // The run that paints most goes right; the stub below is fetched by way of the start.
      {{"o...", ".###"}, {RIGHT, LEFT, DOWN}},
      {{"o..", "#.#"}, {RIGHT}, Cell{2, 2}},
  };
  for (const auto& [rows, swipes, unreached] : cases) {
    const auto result = AutomaticFindPath(MooniePlay(FromPicture(rows)), 100).Run();
    EXPECT_EQ(SwipesOf(result.path), swipes) << rows.front();
    EXPECT_EQ(result.unreached, unreached) << rows.front();
  }
}

TEST(MoonieLevels, OneWayDropsAndUncrossedCellsAreNotSafe) {
  const std::pair<std::vector<std::string_view>, bool> cases[] = {
      {{"o..", ".#.", "..."}, true},
      {{"o..", "#.#"}, false},
      {{"##.", "o..", "##."}, false},
  };
  for (const auto& [rows, safe] : cases) {
    const MoonieLevelData level = FromPicture(rows);
    EXPECT_EQ(SlideGraph(level).IsSafe(), safe) << rows.front();
  }
}

}  // namespace
}  // namespace cabinet::moonie
