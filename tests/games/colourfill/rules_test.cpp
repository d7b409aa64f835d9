/*
 * Checks the rules of the two filling games without a window, on small levels made by LevelWith
 * and boards compared as Picture strings. Game ties a model, a tool and a play together, and its
 * Draw feeds cells to the play as a finger would. Cells are numbered row by row from 0, so in a
 * board three wide, cell 4 is the middle. The later tests cover the search for solutions and the
 * draft behind the level editor.
 */
#include <gtest/gtest.h>

#include "games/color_fill/fill_search.h"
#include "games/colourfill/color_fill/rules/color_fill_play.h"
#include "games/colourfill/color_fill/rules/level_draft.h"
#include "games/colourfill/color_fill/rules/sprites.h"
#include "games/colourfill/fill_one_line/rules/fill_one_line_play.h"
#include "pictures.h"
#include "platform/base/strings.h"
#include "support/log_capture.h"

namespace cabinet::colorfill {
namespace {

using enum ColorType;

template <class Model, class Tool, class Play>
struct Game {
  // The comma expression loads the level into the model before the tool is built on it.
  explicit Game(const LevelData& level) : tool((model.SetLevelData(&level), model)), play(tool) {}

  /// Takes up the first cell, and tries the others in turn.
  std::string Draw(const CellPath& cells) {
    play.ClearColorPoint(model.lstGridPoint[cells[0]]);
    for (int cell : std::span(cells).subspan(1)) play.CreateNewColorPoint(model.lstGridPoint[cell]);
    return Board();
  }
  std::string Board() const { return Picture(model.lstGridPoint); }

  // The order of these three matters: members are built in the order of declaration, and each one
  // needs the one before it.
  Model model;
  Tool tool;
  Play play;
};
using ColorFill = Game<ColorFillModel, ColorFillTool, ColorFillPlay>;
using OneLine = Game<FillOneLineModel, FillOneLineTool, FillOneLinePlay>;

// The path winds inwards from a corner to the middle, so one colour of length 9 covers the board.
const LevelData SPIRAL = LevelWith({3, 3}, {{RED, {0, 1, 2, 5, 8, 7, 6, 3, 4}}});
const LevelData STRIPES =
    LevelWith({3, 3}, {{YELLOW, {0, 1, 2}}, {RED, {3, 4, 5}}, {BLUE, {6, 7, 8}}});

TEST(FillLevel, KeepsItsFormatAndOnlyTheListsThatItHas) {
  LevelData level = LevelWith({2, 1}, {{RED, {1, 0}}});
  // An empty list is written as "[]", while a list that was not set, such as the locks here, is
  // left out of the text.
  level.lstKeys.emplace();
  level.lstArrowList = {{{1, ArrowType::RIGHT_UP}}};
  level.lstGuide = {{{RED, "tzhiying1"}}};
  const std::string text = ToText(level);
  EXPECT_EQ(text,
            R"({"classId":"0","level":"0","maxCol":"2","maxRow":"1","gridData":)"
            R"("[{\"idx\":0,\"colorType\":8,\"pt\":1},{\"idx\":1,\"colorType\":8,\"pt\":0}]",)"
            R"("keys":"[]","arrow":"[{\"idx\":1,\"dir\":9}]",)"
            R"("lstGuide":"[{\"guideColor\":8,\"guideTranslation\":\"tzhiying1\"}]"})");
  EXPECT_EQ(ParseLevel(text), level);
  // A bare number is read as well as a quoted one.
  EXPECT_EQ(ParseLevel(ReplaceAll(text, R"("maxCol":"2")", R"("maxCol":2)")), level);
}

TEST(FillLevel, ABadOneIsLoggedAndRefused) {
  // Each fault breaks one rule. Four columns would need 12 cells, not 9; place 9 leaves a gap and
  // place 7 comes twice; colour 11 lies past the last one. In the 1 by 9 board the count of cells
  // is still right, but the path jumps from cell 2 to cell 5.
  const std::pair<const char*, const char*> faults[] = {
      {R"("maxCol":"3")", R"("maxCol":"0")"},
      {R"("maxCol":"3")", R"("maxCol":"4")"},
      {R"("maxCol":"3")", R"("maxCol":"3x")"},
      {R"("pt\":8)", R"("pt\":9)"},
      {R"("pt\":8)", R"("pt\":7)"},
      {R"("idx\":8)", R"("idx\":80)"},
      {R"(Type\":8)", R"(Type\":11)"},
      {"gridData", "other"},
      {R"("3","maxRow":"3")", R"("1","maxRow":"9")"}};
  for (const auto& [from, to] : faults) {
    test::LogCapture log;
    EXPECT_FALSE(ParseLevel(ReplaceAll(ToText(SPIRAL), from, to))) << to;
    EXPECT_EQ(log.problems.size(), 1u) << to;
  }
}

TEST(ColorFillRules, LengthsWinWhateverTheAnswerIs) {
  ColorFill game(LevelWith({3, 3}, {{RED, {0, 1, 4, 3}}, {BLUE, {5, 8, 7, 6}}}));
  EXPECT_EQ(game.Draw({5, 2, 4}), "R../.BB/...") << "the blocked cell is refused";
  // Starting again from 5 first clears the earlier blue, so cell 4 is empty. Cell 3 would be the
  // fifth of a path of four.
  EXPECT_EQ(game.Draw({5, 8, 7, 6, 3}), "R../..B/BBB") << "a path stops at its length";
  EXPECT_FALSE(game.tool.IsCompleteLevel());
  // Red goes round the other way than in the answer, and the level is still complete.
  game.Draw({0, 3, 4, 1});
  EXPECT_TRUE(game.tool.IsCompleteLevel());
}

TEST(ColorFillRules, ACornerIsCutAlongThePullOrElseTheOtherWay) {
  struct Case {
    Vec2 pull;
    int lock;
    const char* board;
  };
  // An even pull goes sideways through cell 1, and a steeper one goes down through cell 3. In the
  // last case the pull is sideways, but cell 1 is locked, as the key on cell 2 is not covered, so
  // the path takes cell 3.
  for (const auto& [pull, lock, board] :
       {Case{{5, 5}, 8, "RR./.../..."}, {{4, 5}, 8, "R../R../..."}, {{9, 5}, 1, "R../R../..."}}) {
    LevelData level = SPIRAL;
    level.lstKeys = {{2}};
    level.lstLocks = {{lock}};
    ColorFill game(level);
    game.Draw({0});
    // Cell 8 is two rows and two columns away from the path's head, too far for a corner to be
    // cut.
    EXPECT_EQ(game.play.CreateNewColorPoint(game.model.lstGridPoint[8], pull), 0);
    EXPECT_EQ(game.play.CreateNewColorPoint(game.model.lstGridPoint[4], pull), 2);
    EXPECT_EQ(game.Board(), board);
  }
}

TEST(ColorFillRules, ArrowsRestrictTheWayOutAndBentOnesTheWayIn) {
  using enum ArrowType;
  constexpr int ANY = -1, ABOVE = 1, WEST = 3, EAST = 5, BELOW = 7;
  struct Case {
    ArrowType arrow;
    int from, to;
  };
  // A straight arrow may be entered from any side, even the one it points to. The first word of a
  // bent one is the side to enter from, and the second is the side to leave by.
  for (const auto& [arrow, from, to] : {Case{UP, ANY, ABOVE},
                                        {DOWN, ANY, BELOW},
                                        {RIGHT, ANY, EAST},
                                        {LEFT, ANY, WEST},
                                        {DOWN_LEFT, BELOW, WEST},
                                        {DOWN_RIGHT, BELOW, EAST},
                                        {LEFT_DOWN, WEST, BELOW},
                                        {LEFT_UP, WEST, ABOVE},
                                        {RIGHT_DOWN, EAST, BELOW},
                                        {RIGHT_UP, EAST, ABOVE},
                                        {UP_LEFT, ABOVE, WEST},
                                        {UP_RIGHT, ABOVE, EAST}}) {
    LevelData level = SPIRAL;
    level.lstArrowList = {{{4, arrow}}};
    const ColorFill game(level);
    const PointBoard& board = game.model.lstGridPoint;
    for (int side : {ABOVE, WEST, EAST, BELOW}) {
      EXPECT_EQ(game.tool.IsArrowRight(board[side], board[4]), from == ANY || from == side);
      EXPECT_EQ(game.tool.IsArrowRight(board[4], board[side]), to == side);
    }
  }
}

TEST(ColorFillRules, ANumberCellWantsThatManyCellsToFollow) {
  LevelData level = SPIRAL;
  level.lstLimitNumList = {{3}};
  ColorFill game(level);
  // In the answer, cell 3 is the eighth of nine, so one cell must follow it. As the fourth cell it
  // would have five after it and is refused; the second drag reaches it as the eighth.
  EXPECT_EQ(game.tool.GetGridLimitNum(3), 1);
  EXPECT_EQ(game.Draw({0, 1, 4, 3}), "RR./.R./...");
  EXPECT_EQ(game.Draw({1, 2, 5, 8, 7, 4, 3}), "RRR/RRR/.RR");
}

TEST(ColorFillRules, LocksOpenWithEveryKeyAndCutPathsWhenOneIsLost) {
  LevelData level = STRIPES;
  level.lstKeys = {{1, 8}};
  level.lstLocks = {{4, 6}};
  ColorFill game(level);
  game.Draw({0, 1});
  // Cell 4 stays locked because key 8 is not covered yet, though key 1 is.
  EXPECT_EQ(game.Draw({3, 4}), "YY./R../B..");
  game.Draw({6, 7, 8});
  EXPECT_EQ(game.Draw({3, 4, 5}), "YY./RRR/BBB");
  // Cutting yellow uncovers key 1, so the locks close again: red is cut before cell 4, but blue
  // starts on its lock and keeps its whole path.
  EXPECT_EQ(game.Draw({0}), "Y../R../BBB") << "a start on a lock stays";
}

TEST(ColorFillHints, KeysComeFirstAndAPathLeftAtALockIsFinishedLast) {
  LevelData level = LevelWith({4, 5}, {{GREEN, {0, 1, 2}},
                                       {PINK, {3}},
                                       {RED, {4, 5, 6, 7}},
                                       {BLUE, {8, 9, 10, 11}},
                                       {YELLOW, {12, 13, 14, 15}},
                                       {CYAN, {16, 17}}});
  level.lstKeys = {{9, 13, 17}};
  level.lstLocks = {{5, 10, 14}};
  ColorFill game(level);
  EXPECT_EQ(game.model.lstTipOrder, (std::vector{CYAN, BLUE, YELLOW, RED, GREEN, PINK}));
  game.Draw({0, 1});
  // The first hint also takes the unfinished green back to its start. Blue covers key 9 and stops
  // before lock 10, since key 13 is still bare. Yellow then covers 13, which opens the locks, and
  // blue is finished after red and green. Pink has one cell and needs no hint.
  for (const char* board :
       {"G..P/R.../B.../Y.../CC..", "G..P/R.../BB../Y.../CC..", "G..P/R.../BB../YYYY/CC..",
        "G..P/RRRR/BB../YYYY/CC..", "GGGP/RRRR/BB../YYYY/CC..", "GGGP/RRRR/BBBB/YYYY/CC.."}) {
    game.play.Hint();
    EXPECT_EQ(game.Board(), board);
  }
  game.play.Reset();
  game.play.Hint();
  EXPECT_EQ(game.Board(), "G..P/R.../B.../Y.../CC..");
}

TEST(FillPieces, AreTurnedToJoinTheirNeighbours) {
  const ColorFill game(SPIRAL);
  std::vector<float> turns;
  for (auto* point : *game.model.lstColorPointTip.Find(RED))
    turns.push_back(*PieceRotation(*point));
  // The angles follow the path. Its four corners, cells 2, 8, 6 and 3, each turn a quarter
  // further: 0, 90, 180 and -90, which equals 270.
  EXPECT_EQ(turns, (std::vector<float>{180, 0, 0, 90, 90, 0, 180, -90, 180}));
  EXPECT_EQ(StartPointScale(game.model.lstGridPointTip[0], {3, 3}), -1);
}

// BeginHint tells how many cells the hint reveals, and AddHintCell must then be called once for
// each.
int Hint(OneLine& game) {
  const int cells = game.play.BeginHint();
  for (int cell = 0; cell < cells; ++cell) game.play.AddHintCell();
  return cells;
}

TEST(FillOneLineHints, GoOnFromWhatIsRightOrWasHintedEvenAfterAReset) {
  LevelData level =
      LevelWith({5, 3}, {{BLACK, {0, 1, 2, 3, 4, 9, 8, 7, 6, 5, 10, 11, 12, 13, 14}}});
  level.lstLimitNumList = {{6}};
  OneLine game(level);
  EXPECT_EQ(game.Draw({0, 1, 2, 7, 6}), "KKK../.KK../.....") << "marks play no part";
  // Cells 0, 1 and 2 match the answer and stay; 7 and 6 came too early and go. The five new cells
  // are 3, 4, 9, 8 and 7.
  EXPECT_EQ(Hint(game), 5);
  EXPECT_EQ(game.Board(), "KKKKK/..KKK/.....");
  game.play.Reset();
  // The eight cells known from the first hint come back, and five more follow them.
  EXPECT_EQ(Hint(game), 5);
  EXPECT_EQ(game.Board(), "KKKKK/KKKKK/KKK..");
  EXPECT_EQ(Hint(game), 2);
  game.model.SetLevelData(&level);
  // Loading a level, even the same one, forgets how far the hints went.
  EXPECT_EQ(game.model.tipGridCount, 0);
}

TEST(FillOneLineHints, TakeSeveralSnakesInTurn) {
  OneLine game(STRIPES);
  for (const char* board : {"YYY/R../B..", "YYY/RRR/B..", "YYY/RRR/BBB"}) {
    // A hint ends with its snake, though it could reveal five cells.
    EXPECT_EQ(Hint(game), 2);
    EXPECT_EQ(game.Board(), board);
  }
}

TEST(FillSearch, CountsWhatTheRulesAllow) {
  const auto count = [](auto mark) {
    LevelData level = SPIRAL;
    mark(level);
    return Search(level, {100, 10000}).solutions.size();
  };
  // Eight paths cover the board from cell 0. An arrow to the right on cell 0 leaves the half that
  // begin with cell 1, and so do key 1 and lock 3. A number on cell 4, the last of the answer,
  // demands an end in the middle, which the two spirals have.
  EXPECT_EQ(count([](LevelData&) {}), 8u);
  EXPECT_EQ(count([](LevelData& level) { level.lstArrowList = {{{0, ArrowType::RIGHT}}}; }), 4u);
  EXPECT_EQ(count([](LevelData& level) { level.lstLimitNumList = {{4}}; }), 2u);
  EXPECT_EQ(count([](LevelData& level) { level.lstKeys = {{1}}, level.lstLocks = {{3}}; }), 4u);
}

TEST(LevelDraft, SavesOnlyAWholeBoardOfUnbrokenPaths) {
  LevelData level;
  LevelDraft draft(level);
  EXPECT_EQ(draft.CreateLevelData(), "格子的数量错误");
  draft.CreateNewLevelData(1, 1, {3, 1});
  for (int cell : {0, 1, 2}) draft.Paint(cell, RED);
  draft.Paint(1, BLUE);
  // Painting over the middle of red cuts it, so cell 2 loses its colour as well.
  EXPECT_EQ(Picture(draft.Points()), "RB.");
  EXPECT_EQ(draft.CreateLevelData(), "有格子颜色为空");
  draft.Paint(2, RED);
  EXPECT_EQ(draft.CreateLevelData(), "颜色格子不连续");
  // Blocking cell 2 removes the second piece of red, and the draft may be written to the level.
  draft.Touch(2, BrushState::SET_UN_USE, NONE);
  EXPECT_EQ(draft.CreateLevelData(), std::nullopt);
  EXPECT_EQ(level.lstGridData, LevelWith({3, 1}, {{RED, {0}}, {BLUE, {1}}}).lstGridData);
}

TEST(LevelDraft, ACellHoldsOneMarkAlsoInALevelThatHadNoLists) {
  using enum BrushState;
  LevelData level;
  LevelDraft draft(level);
  draft.Load(LevelWith({3, 1}, {{RED, {0, 1}}}));
  // Joins the names of all marks on cell 1, so two at once would show up as one longer word.
  const auto marks = [&] {
    return std::string(level.IsKeyGrid(1) ? "key" : "") + (level.IsLockGrid(1) ? "lock" : "") +
           (level.IsLimitNumGrid(1) ? "number" : "") +
           (level.ArrowAt(1) ? GetArrowUrlName(*level.ArrowAt(1)) : "");
  };
  for (const auto& [brush, left] : {std::pair{SET_LOCK, "lock"},
                                    {SET_KEY, "key"},
                                    {SET_KEY, ""},
                                    {SET_LIMIT_NUM, "number"},
                                    {SET_DOWN_LEFT, "down-left"},
                                    {SET_ARROW_UP, "arrow"},
                                    {SET_ARROW_UP, ""}}) {
    draft.Touch(1, brush, NONE);
    EXPECT_EQ(marks(), left);
  }
  EXPECT_TRUE(draft.IsBlocked(2));
  // On a blocked cell the brush just opens the cell; it does not leave its mark as well.
  draft.Touch(2, SET_KEY, NONE);
  EXPECT_FALSE(draft.IsBlocked(2) || level.IsKeyGrid(2));
}

}  // namespace
}  // namespace cabinet::colorfill
