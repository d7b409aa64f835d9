/*
 * Checks the pipe rules from the bottom up: reading levels, the exits and colours of a single
 * pipe, then floods, taps and hints on whole boards. A board is a short list of pipes handed to a
 * PlumberTrial, which puts it into the shared PlumberModel; the tool works on that same model and
 * PipeAt reads it. The trial must therefore exist before the tool is called or a pipe is looked
 * up. Cells count row by row from the top left, so on a side of 3 cell 4 is the middle.
 */
#include <gmock/gmock.h>

#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "games/plumber/plumber_trial.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet::plumber {
namespace {

using enum PipeColor;
using enum PipeType;
using ::testing::ElementsAre;

// A source or an end opens downwards at 0 degrees.
constexpr int TO_DOWN = 0, TO_LEFT = 90, TO_UP = 180, TO_RIGHT = 270;

PlumberLevelData Board(int side, std::vector<PipeData> pipes) {
  return {.mapLength = side, .pipeList = std::move(pipes)};
}

// Two pipes on one cell are numbered in the order in which the level lists them. The cell must
// hold a pipe, as nothing is checked here.
PipeModel& PipeAt(int cell, int which = 0) {
  return *PlumberModel::inst().GetPipeModel(cell)[which];
}

/// Red and blue meet in a T that opens down to the end.
PlumberLevelData MixingBoard(PipeColor end) {
  return Board(3, {{0, START, RED, TO_RIGHT},
                   {1, TMODE, WHITE, 270},
                   {2, START, BLUE, TO_LEFT},
                   {4, STRAIGHT, WHITE, 0},
                   {7, END, end, TO_UP}});
}

/// Red runs from the left to the top and blue from the right to the bottom, through a double bend.
PlumberLevelData DoubleBendBoard(int rotation) {
  // At 0 degrees a bend joins up and right, and turns clockwise from there. With rotation 90 the
  // first bend joins right and down and the second, at 270, left and up, which solves the board.
  // With rotation 0 red runs to the bottom and blue to the top.
  return Board(3, {{3, START, RED, TO_RIGHT},
                   {5, START, BLUE, TO_LEFT},
                   {4, KNEED, WHITE, rotation},
                   {4, KNEED, WHITE, (rotation + 180) % 360},
                   {1, END, RED, TO_DOWN},
                   {7, END, BLUE, TO_UP}});
}

TEST(PlumberLevel, ReadsItsLayersAndRefusesWhatCannotBePlayed) {
  const PlumberLevelData board = DoubleBendBoard(90);
  const PlumberAnswerData answer{.pathList = {{{{3, 270}, {4, 270}, {1, 0}}}}};
  const std::string text = ToText(PlumberData{ToText(board), ToText(answer)});
  // The quoted 3 may also come as a bare number, and both forms must read alike.
  for (const std::string& good : {text, ReplaceAll(text, R"(\"3\")", "3")}) {
    const auto level = ParsePlumberLevel(good);
    ASSERT_TRUE(level && level->board && level->answer);
    EXPECT_EQ(level->board->mapLength, 3);
    EXPECT_EQ(level->board->pipeList, board.pipeList);
    EXPECT_EQ(level->answer->pathList, answer.pathList);
  }
  EXPECT_FALSE(ParsePlumberLevel(ToText(PlumberData{ToText(board), ""}))->answer);

  // The documents are strings within strings, so a quote has one backslash at the first depth and
  // three at the second. Among the damages, a side of 2 leaves pipes outside the board, 7 turned
  // into 4 puts the end onto the double bend, and 45 degrees is no quarter turn.
  const std::pair<const char*, const char*> damages[] = {{"]", ""},
                                                         {R"(\"3\")", R"(\"x\")"},
                                                         {R"(\"3\")", R"(\"2\")"},
                                                         {R"(\"3\")", "10"},
                                                         {R"(":7)", R"(":4)"},
                                                         {":180", ":45"},
                                                         {R"(e\\\":5)", R"(e\\\":1)"},
                                                         {R"(n\\\":4)", R"(n\\\":0)"},
                                                         {R"(n\\\":4)", R"(n\\\":9)"}};
  for (const auto& [from, to] : damages) {
    // A fresh capture for each damage keeps an earlier message from passing for this one.
    const test::LogCapture log;
    EXPECT_FALSE(ParsePlumberLevel(ReplaceAll(text, from, to))) << from << to;
    EXPECT_TRUE(log.Mentions("bad level"));
  }
}

TEST(PipeModel, ExitsTurnClockwiseAndAreListedClockwiseFromTheEntry) {
  using enum PlumberDirection;
  // The entry need not be an exit itself: a bend at 90 opens right and down, and both are listed
  // when the water comes from above. An entry that is an exit is left out, as with the T pipes
  // below.
  EXPECT_THAT(PipeModel(KNEED, 0, 90, WHITE).GetOtherExits(UP), ElementsAre(RIGHT, DOWN));
  EXPECT_THAT(PipeModel(KNEED, 0, 270, WHITE).GetOtherExits(DOWN), ElementsAre(LEFT, UP));
  EXPECT_THAT(PipeModel(TMODE, 0, 0, WHITE).GetOtherExits(UP), ElementsAre(DOWN, LEFT));
  EXPECT_THAT(PipeModel(TMODE, 0, 90, WHITE).GetOtherExits(LEFT), ElementsAre(UP, RIGHT));
}

TEST(PipeModel, AddsUpAtMostTwoDifferentColours) {
  // White does not count as a colour, a repeated colour changes nothing, and a third one is
  // ignored. A blend counts as one colour, so purple can still take green.
  const std::pair<std::vector<PipeColor>, PipeColor> cases[] = {
      {{RED, BLUE}, PURPLE},   {{RED, RED}, RED},      {{RED, BLUE, GREEN}, PURPLE},
      {{PURPLE, GREEN}, CYAN}, {{RED, PURPLE}, GREEN}, {{WHITE, GREEN, RED}, YELLOW}};
  for (const auto& [added, mix] : cases) {
    PipeModel pipe(STRAIGHT, 0, 0, WHITE);
    for (PipeColor color : added) pipe.AddColor(color);
    EXPECT_EQ(pipe.Color(), mix);
  }
}

TEST(PlumberFlood, WinsOnTheLastNeededReportWithNoPipeDry) {
  struct Case {
    const char* what;
    PlumberLevelData board;
    int reports;
    bool wins;
  };
  PlumberLevelData withDryPipe = MixingBoard(PURPLE);
  // At 0 degrees this bend opens up and right, towards an empty cell and the edge, so no water
  // gets there. Both reports still come, but the board is not won.
  withDryPipe.pipeList.push_back({8, KNEED, WHITE, 0});
  // A win needs one report for each source. The purple end gets 2 once both waters have met; the
  // red end accepts red alone, which makes 1 of 2. In the loop, water circles through cells 1, 2,
  // 5 and 4, and the flood has to stop by itself without reaching the end at 8.
  const Case cases[] = {
      {"a blend waits for its second half", MixingBoard(PURPLE), 2, true},
      {"the wrong blend", MixingBoard(CYAN), 0, false},
      {"two sources need two reports", MixingBoard(RED), 1, false},
      {"a dry pipe", withDryPipe, 2, false},
      {"a double bend keeps its waters apart", DoubleBendBoard(90), 2, true},
      {"the colours swapped", DoubleBendBoard(0), 0, false},
      {"a source at its end", Board(2, {{0, START, RED, TO_RIGHT}, {1, END, RED, TO_LEFT}}), 1,
       true},
      {"rows do not wrap", Board(2, {{1, START, RED, TO_RIGHT}, {2, END, RED, TO_LEFT}}), 0, false},
      {"left of the first cell", Board(2, {{0, START, RED, TO_LEFT}, {1, END, RED, TO_LEFT}}), 0,
       false},
      {"a loop ends",
       Board(3, {{0, START, RED, TO_RIGHT},
                 {1, TMODE, WHITE, 270},
                 {2, KNEED, WHITE, 180},
                 {4, KNEED, WHITE, 0},
                 {5, KNEED, WHITE, 270},
                 {8, END, RED, TO_UP}}),
       0, false},
  };
  for (const auto& [what, board, reports, wins] : cases) {
    PlumberTrial trial(board);
    trial.Flood();
    // The second flood must give the same count as the first, so reports may not add up from flood
    // to flood.
    trial.Flood();
    EXPECT_EQ(PlumberModel::inst().findedAnswer, reports) << what;
    EXPECT_EQ(trial.IsWon(), wins) << what;
  }
}

TEST(PlumberFlood, WaterCarriesItsSourcesColourAndRoutesKeepEarlierBranches) {
  PlumberTrial trial(Board(3, {{0, START, BLUE, TO_RIGHT},
                               {1, TMODE, WHITE, 270},
                               {2, END, BLUE, TO_LEFT},
                               {4, STRAIGHT, WHITE, 0},
                               {4, STRAIGHT, WHITE, 90},
                               {7, END, BLUE, TO_UP}}));
  trial.Flood();
  EXPECT_EQ(PipeAt(4, 0).Color(), BLUE);
  // Water enters cell 4 from above, so it fills the upright straight and leaves the level one
  // white.
  EXPECT_EQ(PipeAt(4, 1).Color(), WHITE);
  ASSERT_EQ(trial.Routes().size(), 2);
  EXPECT_EQ(trial.Routes()[0].nodes, (Route{{0, 270}, {1, 270}, {2, 90}}));
  // The second branch starts from a copy of the route up to the fork and enters cell 1 again, so
  // that cell stands there twice. The first route is not touched by it.
  EXPECT_EQ(trial.Routes()[1].nodes, (Route{{0, 270}, {1, 270}, {1, 270}, {4, 0}, {7, 180}}));
}

TEST(PlumberTool, ATapTurnsOrdinaryCellsAndReportsAFullCircle) {
  PlumberTrial trial(DoubleBendBoard(0));
  int floods = 0, circles = 0;
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {&trial, [&] { ++floods; }});
  Message::AddListener(MsgType::ROTATE_ONE_CIRCLE, {&trial, [&] { ++circles; }});
  // Cell 0 is empty and cells 1 and 3 hold an end and a source, so only the three taps on cell 4
  // start a flood.
  for (int cell : {0, 1, 3, 4, 4, 4}) PlumberTool::inst().RotatePipeModel(cell, true);
  EXPECT_EQ(floods, 3);
  EXPECT_EQ(circles, 0);
  // The second bend began at 180, and 180 + 3 * 90 = 450 comes round to 90.
  EXPECT_EQ(PipeAt(4, 1).Rotation(), 90);
  PlumberTool::inst().RotatePipeModel(4, true);
  EXPECT_EQ(circles, 1);
}

TEST(PlumberTool, AHintFixesTheFirstRouteThatIsNotInPlace) {
  PlumberLevelData board = DoubleBendBoard(0);
  board.pipeList.insert(board.pipeList.end(), {{0, STRAIGHT, WHITE, 180}, {2, KNEED, WHITE, 180}});
  const PlumberTrial trial(board);
  PlumberTool& tool = PlumberTool::inst();
  EXPECT_FALSE(tool.TrySetAnswer());

  // The first route is already in place, as a straight at 180 lies like one at 0. The hint
  // therefore takes the second, skips its empty cell 8, and gives the double bend a single quarter
  // turn: 90 looks the same as the wanted 270. The third route waits for the next hint.
  PlumberModel::inst().InitAnswer({.pathList = {{{{0, 0}}}, {{{8, 0}, {4, 270}}}, {{{2, 0}}}}});
  EXPECT_TRUE(tool.TrySetAnswer());
  EXPECT_EQ(PipeAt(0).Rotation(), 180);
  EXPECT_EQ(PipeAt(4).Rotation(), 90);
  EXPECT_EQ(PipeAt(2).Rotation(), 180);
  EXPECT_TRUE(tool.TrySetAnswer());
  EXPECT_EQ(PipeAt(2).Rotation(), 0);
  EXPECT_FALSE(tool.TrySetAnswer());
}

TEST(PlumberTrial, NoticesAWinWithAnEndLeftDry) {
  PlumberLevelData board = MixingBoard(RED);
  // With both sources red, the end at 7 gets its two reports. The added end at 8 stays dry, which
  // does not prevent the win but makes the level unfair.
  board.pipeList[2].pipecolor = RED;
  board.pipeList.push_back({8, END, RED, TO_UP});
  PlumberTrial trial(board);
  trial.Flood();
  EXPECT_TRUE(trial.IsWon());
  EXPECT_FALSE(trial.IsFair());
}

}  // namespace
}  // namespace cabinet::plumber
