/*
 * Tests the sudoku rules without a window: the board and its edits, the level reader, saved games,
 * the undo queue and the star limits. Most tests start from the same nearly empty board, edit it
 * and compare it with a copy or a fresh one. Cells are numbered 0 to 80, row by row.
 */
#include <gtest/gtest.h>

#include "games/sudoku/rules/edit_queue.h"
#include "games/sudoku/rules/stars.h"
#include "games/sudoku/rules/sudoku_level.h"
#include "games/sudoku/rules/sudoku_model.h"
#include "platform/host/prefs.h"
#include "support/log_capture.h"

namespace cabinet::sudoku {
namespace {

// Row by row. It starts with the two digits that CODE gives, as the reader requires the two to
// agree.
const std::string ANSWER =
    "123456789456789123789123456231564897564897231897231564312645978645978312978312645";
/// Only the first two cells are given.
const std::string CODE = "12" + std::string(79, '.');

TEST(SudokuBoard, ADigitClearsTheMarksThatItRulesOutAndOnlyOnItsOwnCopy) {
  Sudoku board(CODE);
  board.AutoCandidate();
  const Sudoku before = board.Clone();
  ASSERT_TRUE(board.FillNum(40, 5));
  for (const SudokuNode& node : board.GetNodes()) {
    EXPECT_EQ(node.Has(5), !node.isRaw && !node.Sees(board.GetNode(40))) << node.index;
  }
  // The clone still has the mark, so it shares no cells with the board that was edited.
  EXPECT_TRUE(before.GetRowNodes(5)[4]->Has(5));
  EXPECT_FALSE(board.IsEqual(before));
}

TEST(SudokuBoard, RefusedEditsChangeNothing) {
  Sudoku board(CODE);
  board.FillNum(2, 3);
  board.FillCandidate(3, 1);
  const Sudoku before = board;
  // The calls run in order while the list is built, and the board is compared afterwards. Refused
  // are changes to the given cell 0, a digit or mark that is there already, a mark on the filled
  // cell 2, and removing what is not there.
  for (bool accepted : {board.FillNum(0, 3), board.FillNum(2, 3), board.ClearNode(0),
                        board.ClearNode(4), board.FillCandidate(0, 4), board.FillCandidate(2, 4),
                        board.FillCandidate(3, 1), board.RemoveCandidate(3, 2)}) {
    EXPECT_FALSE(accepted);
  }
  board.SetSudokuCode("123");
  EXPECT_TRUE(board.IsEqual(before));
  EXPECT_THROW(board.FillNum(81, 1), std::out_of_range);
  board.Reset();
  EXPECT_TRUE(board.IsEqual(Sudoku(CODE)));
}

TEST(SudokuBoard, ClashesAndRelationsAreSeen) {
  Sudoku board(CODE);
  board.FillNum(8, 1);
  board.FillNum(40, 1);
  EXPECT_EQ(board.GetRemainNumCnt(1), 6);
  // Cells 0 and 8 share a row and spoil each other, so only the 1 in cell 40 is legal.
  EXPECT_EQ(board.GetLegalNumCnt(1), 1);
  struct Case {
    int a, b, bits;
  };
  // Bit 2 stands for the same digit and 4 for the same row, while 8 and 16 cover column and box.
  // Cells 0 and 8 give 2 + 4 = 6. The empty cell 2 has no digit to share even with itself, hence
  // 28 and not 30.
  for (auto [a, b, bits] : {Case{0, 8, 6}, {0, 0, 30}, {2, 2, 28}, {0, 9, 24}, {0, -1, 0}}) {
    EXPECT_EQ(board.GetRelation(a, b), bits) << a << ' ' << b;
  }
}

TEST(SudokuLevel, OnlyABoardWithItsOwnSolutionIsRead) {
  EXPECT_EQ(ParseSudokuLevel(CODE + '#' + ANSWER + "#note")->answer.at(80), 5);
  // Blanks must be dots, not 0. A leading 9 contradicts the answer, and an answer ending in 1 has
  // that digit twice in its last row.
  for (const std::string& text :
       {CODE, CODE + '#' + ANSWER.substr(1), CODE + ".#" + ANSWER, CODE + '#' + CODE,
        "x" + CODE.substr(1) + '#' + ANSWER, "0" + CODE.substr(1) + '#' + ANSWER,
        "9" + CODE.substr(1) + '#' + ANSWER, CODE + '#' + ANSWER.substr(0, 80) + '1'}) {
    test::LogCapture log;
    EXPECT_FALSE(ParseSudokuLevel(text)) << text;
    EXPECT_FALSE(log.problems.empty());
  }
}

TEST(SudokuModel, AGameComesBackWithItsMarksInOrder) {
  Sudoku board(CODE);
  board.FillNum(2, 4);
  board.FillCandidate(3, 7);
  board.FillCandidate(3, 1);
  SudokuModel model;
  model.SavePlayRecord(board, 1, 12, 20, 2, 3);
  // The key ends in level and stage. Only changed cells are stored, and marks keep the order in
  // which they were set.
  EXPECT_EQ(host::Prefs::inst().GetString("sudoku_play_record_1_12"),
            R"({"iLevel":1,"iStage":12,"iUseTime":20,"iUseTipsCnt":2,"resetCount":3,"nodes":[)"
            R"({"index":2,"num":4,"strCandidate":""},{"index":3,"num":0,"strCandidate":"7,1"}]})");

  Sudoku restored(CODE);
  model.GetSudokuPlayRecord(1, 12, restored).value().Restore(restored);
  EXPECT_TRUE(restored.IsEqual(board));
  EXPECT_EQ(restored.GetNode(3).lstCandidate[0], 7);
}

TEST(SudokuModel, ABadSavedGameIsLoggedAndDropped) {
  auto& prefs = host::Prefs::inst();
  // Cell 1 is a given, so a record that fills it is refused as well.
  for (const char* text :
       {"{", "7", R"({"iUseTime":-1})", R"({"nodes":[{"index":81}]})",
        R"({"nodes":[{"index":-1}]})", R"({"nodes":[{"index":1,"num":5}]})",
        R"({"nodes":[{"index":2,"num":10}]})", R"({"nodes":[{"index":2,"strCandidate":"1,x"}]})",
        R"({"nodes":[{"index":2,"strCandidate":"0"}]})"}) {
    test::LogCapture log;
    prefs.SetString("sudoku_play_record_3_7", text);
    EXPECT_FALSE(SudokuModel().GetSudokuPlayRecord(3, 7, Sudoku(CODE))) << text;
    EXPECT_EQ(log.problems.size(), 1u) << text;
    EXPECT_FALSE(prefs.HasKey("sudoku_play_record_3_7")) << text;
  }
}

TEST(SudokuEditQueue, AChangeAfterAnUndoDropsWhatCouldBeRedone) {
  EditQueue queue;
  Sudoku board(CODE);
  for (int digit : {3, 4, 5}) {
    board.FillNum(2, digit);
    queue.Push(board);
  }
  // The first board pushed is the floor: two undos go from 5 to 3, the third fails, and the redo
  // returns to 4. The push that follows drops the 5.
  EXPECT_TRUE(queue.Undo() && queue.Undo() && !queue.Undo() && queue.Redo());
  EXPECT_EQ(queue.Current().GetNode(2).num, 4);
  queue.Push(Sudoku(CODE));
  EXPECT_FALSE(queue.Redo());
  EXPECT_TRUE(queue.Undo());
  EXPECT_EQ(queue.Current().GetNode(2).num, 4);
}

TEST(SudokuStars, ALimitItselfStillEarnsItsStars) {
  using enum GameMode;
  struct Case {
    GameMode mode;
    int seconds, stars;
  };
  // The limits are inclusive, and at EXPERT even 0 seconds earn a single star.
  for (auto [mode, seconds, stars] :
       {Case{EASY, 300, 3}, {EASY, 301, 2}, {ELITE, 2400, 2}, {ELITE, 2401, 1}, {EXPERT, 0, 1}}) {
    EXPECT_EQ(GetGameStar(mode, seconds), stars) << seconds;
  }
}

}  // namespace
}  // namespace cabinet::sudoku
