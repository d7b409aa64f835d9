/*
 * Plays sudoku stages through the running app: a driver taps buttons and lets time pass, and the
 * tests then look at the window's board, its texts, the open windows and the stored preferences.
 * Join enters a stage and also reads its level from the data, which gives the values to compare
 * with. Resume plants a saved game first, so that a test can start from a chosen board. Many waits
 * end just before or after something is due, so they depend on the timings of the windows.
 */
#include <functional>

#include "UI/Common/UIFinishLevelFrameBase.h"
#include "UI/Sudoku/UISudokuNode.h"
#include "core/message.h"
#include "games/sudoku/rules/explanation.h"
#include "games/sudoku/rules/solver.h"
#include "games/sudoku/rules/sudoku_model.h"
#include "games/sudoku/view/sudoku_window.h"
#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/game_level_data_tool.h"
#include "progress/stage_model.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet::sudoku {
namespace {

using enum GameMode;
using enum WindowId;

// Both results are used unchecked, so the stage must exist and be readable.
SudokuLevel LevelAt(GameMode mode, int stage) {
  return *ParseSudokuLevel(*GameLevelDataTool::ReadLevelText({GameName::SUDOKU, mode, stage}));
}

class SudokuPlay : public test::AppTest {
 protected:
  SudokuPlay() { Launch(); }

  // Fills level and blanks from the stage's data and not from the window. After Resume, blanks
  // therefore still lists the cells that are empty in the fresh stage.
  void Join(GameMode mode, int stage) {
    level = LevelAt(mode, stage);
    blanks.clear();
    for (const SudokuNode& node : level.board.GetNodes()) {
      if (node.IsEmpty()) blanks.push_back(node.index);
    }
    driver->Join({GameName::SUDOKU, mode, stage});
    WindowManager::Close(LB_SEVENT_REWARD);
    driver->Wait(0.5f);
  }
  /// Enters the stage, and takes up a saved game with that board.
  void Resume(GameMode mode, int stage, const Sudoku& board) {
    // The save must be there before the stage is entered, since entering is what brings up the
    // question that is confirmed here.
    SudokuModel::inst().SavePlayRecord(board, LevelOf(mode), stage, 100, 0, 0);
    Join(mode, stage);
    driver->Tap("btnConfirm");
  }

  SudokuWindow& Window() { return *driver->FindOfType<SudokuWindow>(); }
  const SudokuNode& Node(int cell) { return Window().board().GetNode(cell); }
  UI::Sudoku::UISudokuNode& Item(int cell) {
    return driver->Get<UI::Sudoku::UISudokuNode>(fmt::format("frmPlay/lstNode/{}", cell));
  }
  // The keys are listed from index 0, so digit 1 is item 0.
  void Key(int digit) { driver->Tap(fmt::format("lstInputNum/{}", digit - 1)); }
  void Put(int cell, int digit) {
    driver->Tap(Item(cell));
    Key(digit);
  }
  void PutAnswer(int cell) { Put(cell, level.answer[cell]); }
  /// A digit that the cell sees already and that is not used up.
  int Clashing(int cell) {
    // At least one such digit must exist, as the result of the search is used unchecked.
    const Sudoku& board = Window().board();
    return *std::ranges::find_if(DIGITS, [&](int digit) {
      return !board.CanFill(cell, digit) && board.GetLegalNumCnt(digit) < 9;
    });
  }
  std::string Clock() { return driver->Get("lblTimer/title").Text(); }
  int TipsPaid() { return host::Prefs::inst().GetInt("freeTipsUsedCnt"); }
  static bool IsOpen(WindowId id) { return WindowManager::IsOpened(id); }
  void CloseHint() {
    // The wait lets the window open. The first tap turns to the conclusion, the second closes the
    // window.
    driver->Wait(0.4f);
    driver->Tap("btnExecute");
    driver->Tap("btnExecute");
  }
  /// Asks for hints until one is a question, and answers it with that button.
  void AnswerNextQuestion(const char* answer) {
    // Hints that the solver can explain are closed one after another, each leaving its step on the
    // board, until a tap brings up something other than the hint window.
    driver->Tap("comAdTips");
    while (IsOpen(SUDOKU_TIP)) {
      CloseHint();
      driver->Tap("comAdTips");
    }
    driver->Wait(0.4f);
    driver->Tap(answer);
  }
  /// A board on which the solver is stuck, with one empty cell that lacks its marks.
  Sudoku StuckBoard(int& bare) {
    // The last step's board is as far as the solver gets. Clearing its first empty cell removes
    // only that cell's marks, so the next hint has marks to offer before it has to give a digit.
    Solver solver;
    EXPECT_FALSE(solver.Solve(LevelAt(ELITE, 100).board, true, true));
    Sudoku stuck = solver.lstSolution.back()->solvedSudoku();
    bare = static_cast<int>(stuck.ToCode().find('.'));
    stuck.ClearNode(bare);
    return stuck;
  }
  /// The stage's answer, as a saved game to take up.
  static Sudoku Solved(GameMode mode, int stage) {
    SudokuLevel solved = LevelAt(mode, stage);
    // The digits are written straight into the cells, because FillNum refuses the given ones.
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
      solved.board.GetNode(cell).num = solved.answer[cell];
    }
    return solved.board;
  }

  SudokuLevel level;
  std::vector<int> blanks;
};

TEST_F(SudokuPlay, DigitsAndMarksAreSetShownAndCleared) {
  Join(NORMAL, 1);
  const int cell = blanks[0];
  // No cell has been tapped yet. The same key works further down, once one is selected.
  EXPECT_FALSE(driver->Get("lstInputNum/0").IsEnabled());
  Put(cell, Clashing(cell));
  EXPECT_EQ(Item(cell).ctrlNum->Page(), "error");
  PutAnswer(cell);
  EXPECT_EQ(Item(cell).ctrlNum->Page(), "right");

  driver->Tap("btnClear");
  driver->Tap("btnNote");
  // The second 3 takes the first one away again, which leaves 7 and 1. The undo puts it back in
  // its old place between them.
  for (int digit : {7, 3, 1, 3}) Key(digit);
  EXPECT_EQ(Node(cell).lstCandidate, (Digits{7, 1}));
  Window().OnUndoClick();
  EXPECT_EQ(Node(cell).lstCandidate, (Digits{7, 3, 1}));

  driver->Tap("btnReplay");
  driver->Wait(0.4f);
  driver->Tap("btnConfirm");
  EXPECT_TRUE(Window().board().IsEqual(level.board));
}

TEST_F(SudokuPlay, AGameIsSavedFromFifteenSecondsOnAndResumedOnRequest) {
  const auto isSaved = [] { return host::Prefs::inst().HasKey("sudoku_play_record_2_1"); };
  Join(NORMAL, 1);
  PutAnswer(blanks[0]);
  // At 14 seconds nothing is stored yet; 1.1 seconds later the clock has passed 15 and the save
  // exists.
  driver->WaitUntil([&] { return Clock() == "00:14"; }, "the clock");
  EXPECT_FALSE(isSaved());
  driver->Wait(1.1f);
  EXPECT_TRUE(isSaved());

  // After a restart of the app, the game can only come back from the stored preferences.
  driver->Relaunch();
  driver->SkipSplash();
  Join(NORMAL, 1);
  // The clock must stand still for as long as the question is unanswered.
  driver->Wait(3);
  EXPECT_EQ(Clock(), "00:00");
  driver->Tap("btnConfirm");
  EXPECT_EQ(Clock(), "00:15");
  EXPECT_EQ(Node(blanks[0]).num, level.answer[blanks[0]]);

  driver->Back();
  Join(NORMAL, 1);
  driver->Tap("btnCancel");
  EXPECT_FALSE(isSaved());
  EXPECT_TRUE(Window().board().IsEqual(level.board));
}

TEST_F(SudokuPlay, ARestartIsCountedFromTheSaveAfterTheFreshBoard) {
  const auto savedRestarts = [&] {
    return SudokuModel::inst().GetSudokuPlayRecord(LevelOf(NORMAL), 1, level.board)->resetCount;
  };
  Resume(NORMAL, 1, LevelAt(NORMAL, 1).board);
  PutAnswer(blanks[0]);
  for (int restarts : {0, 1}) {
    const std::string now = Clock();
    // Starting right after a tick keeps the 0.4 seconds of the question clear of the next save. So
    // the record still holds the old count just after the restart, and the new one 1.1 seconds
    // later.
    driver->WaitUntil([&] { return Clock() != now; }, "a tick");
    driver->Tap("btnReplay");
    driver->Wait(0.4f);
    driver->Tap("btnConfirm");
    EXPECT_TRUE(Window().board().IsEqual(level.board));
    EXPECT_EQ(savedRestarts(), restarts);
    driver->Wait(1.1f);
    EXPECT_EQ(savedRestarts(), restarts + 1);
  }
}

TEST_F(SudokuPlay, APauseCoversTheBoardAndStopsTheClock) {
  Join(NORMAL, 1);
  driver->Tap("lblTimer");
  const std::string paused = Clock();
  driver->Wait(5);
  EXPECT_EQ(Clock(), paused);
  EXPECT_TRUE(Item(80).imgStop->IsVisible());
  driver->Tap("btnContinue");
  driver->Wait(1.1f);
  EXPECT_NE(Clock(), paused);
  EXPECT_FALSE(Item(80).imgStop->IsVisible());

  driver->Tap("lblTimer");
  // Back from the pause leaves the stage altogether and closes both windows, not just the pause.
  driver->Back();
  EXPECT_TRUE(IsOpen(LB_GAME_STAGE) && !IsOpen(SUDOKU) && !IsOpen(SUDOKU_STOP));
}

TEST_F(SudokuPlay, TheTutorialsOpenTheBoardStepByStep) {
  // The wait gives the next step time to open its cells.
  const auto open = [&] {
    driver->Wait(0.6f);
    return std::ranges::count_if(level.board.GetNodes(),
                                 [&](auto& node) { return Item(node.index).IsEnabled(); });
  };
  struct Step {
    int openCells;
    std::vector<int> fills;
  };
  // For each step, the number of cells that can be tapped, then the cells to fill. Nine is as many
  // as a row, column or box has; 21 is what one cell's row, column and box hold together, 9 + 8 +
  // 4.
  const std::vector<Step> tutorials[] = {{{9, {10}}, {9, {6}}, {9, {54}}, {21, {30}}},
                                         {{27, {4, 21, 16, 26}}, {45, {36, 29, 64, 74}}}};
  for (int stage : {1, 2}) {
    Join(EASY, stage);
    // Even with this message sent, the hint button must stay off during a tutorial.
    Message::Send(MsgType::AD_VIDEO_STATE_CHANGE, true);
    EXPECT_FALSE(driver->Get("comAdTips").IsEnabled());
    for (const auto& [openCells, fills] : tutorials[stage - 1]) {
      EXPECT_EQ(open(), openCells);
      for (int cell : fills) PutAnswer(cell);
    }
    driver->Wait(2.1f);
    EXPECT_TRUE(IsOpen(FINISH));
    WindowManager::CloseAllWindow();
  }
  Join(EASY, 3);
  EXPECT_EQ(open(), 81);
  EXPECT_TRUE(driver->Get("comAdTips").IsEnabled());
}

TEST_F(SudokuPlay, AHintFirstClearsMistakesAndThenExplainsAStep) {
  Join(NORMAL, 1);
  Put(blanks[0], Clashing(blanks[0]));
  driver->Tap(Item(blanks[1]));
  driver->Tap("btnNote");
  // A wrong mark counts as a mistake too: both it and the wrong digit have to be gone after the
  // one hint.
  Key(Clashing(blanks[1]));
  driver->Tap("comAdTips");
  driver->Wait(0.4f);
  driver->Tap("btnConfirm");
  driver->Wait(2.1f);
  EXPECT_TRUE(Window().board().IsEqual(level.board));
  EXPECT_EQ(TipsPaid(), 1);

  const auto step = std::get<hint::Step>(FindHint(level.board, level.answer));
  driver->Tap("comAdTips");
  // The step is on the board as soon as the hint window opens, before it has been explained.
  EXPECT_TRUE(Window().board().IsEqual(step->solvedSudoku()));
  driver->Wait(0.4f);
  const std::string digit = fmt::format("lstNode/{}", step->chain().elicitIndex);
  for (const char* button : {"btnExecute", "btnPreStep", "btnExecute"}) {
    driver->Tap(button);
    // Compared as a std::string, since comparing two char pointers would compare addresses and not
    // text.
    const bool isAfter = button == std::string("btnExecute");
    EXPECT_EQ(driver->Get<UI::Sudoku::UISudokuNode>(digit).txtNum->IsVisible(), isAfter);
    EXPECT_EQ(driver->Get("txtTips").Text(),
              isAfter ? ExplainConclusion(*step) : ExplainObservation(*step));
  }
  driver->Tap("btnExecute");
  EXPECT_FALSE(IsOpen(SUDOKU_TIP));
  EXPECT_EQ(TipsPaid(), 2);
}

TEST_F(SudokuPlay, TheMistakesQuestionClosedCostsNothingAndChangesNothing) {
  Join(EASY, 3);
  const int cell = blanks[0];
  const int wrong = Clashing(cell);
  Put(cell, wrong);
  driver->Tap("comAdTips");
  driver->Wait(0.4f);
  driver->Tap("btnClose");
  // As long as the clearing takes in the test above, so one started by mistake would show.
  driver->Wait(2.1f);
  EXPECT_FALSE(IsOpen(CONFIRM));
  EXPECT_EQ(Node(cell).num, wrong);
  EXPECT_EQ(TipsPaid(), 0);
  EXPECT_TRUE(Window().ContentPane()->IsTouchable());
}

TEST_F(SudokuPlay, AStuckSolverOffersMarksAndThenADigitEvenInMarkMode) {
  int bare = 0;
  const Sudoku stuck = StuckBoard(bare);
  Resume(ELITE, 100, stuck);
  CharModel::inst().AddGold(1000);
  driver->Tap(Item(bare));
  // Mark mode stays on from here, so the digit revealed at the end must land as a digit and not as
  // a mark.
  driver->Tap("btnNote");

  AnswerNextQuestion("btnClose");
  EXPECT_TRUE(Window().board().IsEqual(stuck));
  EXPECT_EQ(TipsPaid(), 0);
  AnswerNextQuestion("btnConfirm");
  EXPECT_EQ(Node(bare).lstCandidate, stuck.GetFillable(bare));
  AnswerNextQuestion("btnConfirm");
  int revealed = 0;
  // Counts the cells empty in the stuck board that now hold their answer: one digit is given, not
  // more.
  for (const SudokuNode& node : stuck.GetNodes()) {
    revealed += node.IsEmpty() && Node(node.index).num == level.answer[node.index];
  }
  EXPECT_EQ(revealed, 1);
}

TEST_F(SudokuPlay, AWinIsRewardedOnceAndTheTenthWaitsForTheBrain) {
  const Sudoku solved = Solved(EASY, 10);
  // The first win shows its result after about 4.5 seconds, the repeated one after about 2. Each
  // is checked 0.2 seconds before and after that moment. The pass count stays at 1 in both rounds.
  for (float delay : {4.5f, 2.f}) {
    Resume(EASY, 10, solved);
    EXPECT_FALSE(host::Prefs::inst().HasKey("sudoku_play_record_1_10"));
    EXPECT_EQ(host::Prefs::inst().GetInt("PassSUDOKU_EASY"), 1);
    driver->Wait(delay - 0.2f);
    EXPECT_FALSE(IsOpen(FINISH));
    driver->Wait(0.4f);
    EXPECT_TRUE(IsOpen(FINISH));
    WindowManager::CloseAllWindow();
  }
}

TEST_F(SudokuPlay, ALevelUpEarnsNoCoins) {
  auto& player = CharModel::inst();
  const int oldLevel = player.level();
  // One point short of the next level, so that this win is sure to reach it.
  player.SetExp(player.GetLevelData(oldLevel).exp - 1);
  Resume(EASY, 3, Solved(EASY, 3));
  driver->WaitUntil([] { return IsOpen(FINISH); }, "the result", 3);
  driver->Wait(1);
  EXPECT_EQ(player.level(), oldLevel + 1);
  EXPECT_EQ(driver->Get("frmLevel/txtLevel").Text(), std::to_string(oldLevel + 1));
  EXPECT_EQ(driver->Get<UI::Common::UIFinishLevelFrameBase>("frmLevel").ctrlReward->Page(), "NONE");
  driver->Back();
  driver->Relaunch();
  // Read after a relaunch, so it is the stored amount that must be 0.
  EXPECT_EQ(CharModel::inst().gold(), 0);
}

TEST_F(SudokuPlay, TheBackKeyLeavesAtOnceEvenWhileAHintOrTheWinPlaysOut) {
  const auto clearing = [&] {
    Join(NORMAL, 1);
    Put(blanks[0], Clashing(blanks[0]));
    AnswerNextQuestion("btnConfirm");
  };
  // The first confirmation fills in marks, the second reveals the digit that is still under way
  // when Back is pressed.
  const auto reveal = [&] {
    int bare = 0;
    Resume(ELITE, 100, StuckBoard(bare));
    AnswerNextQuestion("btnConfirm");
    AnswerNextQuestion("btnConfirm");
  };
  const auto win = [&] { Resume(EASY, 10, Solved(EASY, 10)); };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"clearing", clearing}, {"reveal", reveal}, {"win", win}};
  CharModel::inst().AddGold(1000);
  for (const auto& [name, start] : cases) {
    start();
    ASSERT_FALSE(Window().ContentPane()->IsTouchable()) << name << " is under way";
    driver->Back();
    EXPECT_TRUE(IsOpen(LB_GAME_STAGE) && !IsOpen(SUDOKU)) << name;
    // Longer than the 4.5 seconds that a first win of stage 10 takes to show its result, so a
    // timer that survived the window would be noticed.
    driver->Wait(5);
    EXPECT_FALSE(IsOpen(FINISH) || IsOpen(BRAIN_ADD_EFFECT)) << name;
    EXPECT_TRUE(IsOpen(LB_GAME_STAGE)) << name;
  }
  EXPECT_TRUE(StageModel::inst().HasPassed(GameName::SUDOKU, EASY, 10)) << "the win is kept";
}

TEST_F(SudokuPlay, AHintForTheLastDigitWinsWhenItsWindowCloses) {
  Join(EASY, 3);
  for (std::size_t i = 1; i < blanks.size(); ++i) PutAnswer(blanks[i]);
  driver->Tap("comAdTips");
  // The board is full already, but the win waits until the hint has been read and closed.
  EXPECT_FALSE(StageModel::inst().HasPassed(GameName::SUDOKU, EASY, 3));
  CloseHint();
  EXPECT_TRUE(StageModel::inst().HasPassed(GameName::SUDOKU, EASY, 3));

  WindowManager::CloseAllWindow();
  driver->Wait(5);
  EXPECT_FALSE(IsOpen(FINISH)) << "a closed window's timers are over";
}

TEST_F(SudokuPlay, StepsAreExplainedInWords) {
  struct Case {
    const char *code, *observation, *conclusion;
  };
  // Rows and columns count from 1 here. In the second board, row 5 holds a 7 already, which rules
  // out R5C7 and leaves R4C9 and R6C9 for the 7 of that box. In the third, R8C5 and R9C4 can only
  // be 3 or 6, so 1 and 2 are left with R7C4 and R8C4.
  const Case cases[] = {
      {"12356789.........................................................................",
       "Look at the row of R1C9: the only digit missing is 4.", "So R1C9 must be 4."},
      {"187236459524197386369548172951.6324.7469.2.312384.169.4123.9.6.695.24.13873615924",
       "In this box, 7 can only go in R4C9, R6C9. These 2 cells share a column with R7C9.",
       "So 7 can be removed from R7C9 in that column."},
      {"968521374124.7.598357489126.9581.74374.9..85183175426948..956.7.79..84.551..47982",
       "In this box, the digits 1, 2 must fill the 2 cells R7C4, R8C4.",
       "So the other candidates can be removed from R7C4, R8C4."},
  };
  for (auto [code, observation, conclusion] : cases) {
    // Only the first step found is explained, so each board has to make the wanted technique come
    // first.
    Solver solver;
    ASSERT_TRUE(solver.Solve(Sudoku(code), false, true));
    EXPECT_EQ(ExplainObservation(*solver.lstSolution[0]), observation);
    EXPECT_EQ(ExplainConclusion(*solver.lstSolution[0]), conclusion);
  }
}

}  // namespace
}  // namespace cabinet::sudoku
