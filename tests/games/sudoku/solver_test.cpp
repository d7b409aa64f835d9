/*
 * Compares what the sudoku solver finds with steps written out as text. The Describe overloads
 * flatten a step's chain into one line, and Sketch builds sparse boards from a short notation, so
 * a case is a board plus the line it should give. Full puzzles run through a Solver, which gathers
 * its steps in lstSolution, while single techniques are tried on a sketched board through the
 * static TrySolve. The remaining tests look at the reasons behind a hidden single, count the
 * solutions found by the search, and hold the steps on generated puzzles against their known
 * answers.
 */
#include "games/sudoku/rules/solver.h"

#include <gtest/gtest.h>

#include "games/sudoku/rules/hint.h"
#include "games/sudoku/rules/sudoku_tool.h"
#include "games/sudoku/search.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace cabinet::sudoku {
namespace {

// Cells come out in the container's own order and are not sorted by position, so the expected
// lines depend on it: the Hidden Quadruple case lists r8c6 before r1c6. The digits of a cell
// follow DIGITS, whatever order they were set in.
std::string Describe(const CellMarks& marks) {
  std::string text;
  for (const auto& [index, digits] : marks) {
    text += fmt::format(" r{}c{}:", SudokuTool::GetNodeRow(index), SudokuTool::GetNodeCol(index));
    for (int digit : DIGITS) text += digits.Contains(digit) ? std::to_string(digit) : "";
  }
  return text;
}

// Units count from 1, and a 0 means that no unit was recorded. It adds nothing to the text, so a
// list of zeros comes out empty and its label is dropped by the caller.
std::string Describe(char letter, const std::vector<int>& units) {
  std::string text;
  for (int unit : units) text += unit ? fmt::format(" {}{}", letter, unit) : "";
  return text;
}

/// All that the step records, or "none".
std::string Describe(const hint::Step& step) {
  if (!step) return "none";
  const SolutionChain& chain = step->chain();
  std::string text = step->solutionName() + ";";
  // An empty part leaves out its label as well. With checkBlock 6 and the row and column at 0, the
  // first call adds " in b6;", and with all three at 0 it adds nothing.
  const auto add = [&](const char* label, const std::string& items) {
    if (!items.empty()) text += fmt::format(" {}{};", label, items);
  };
  add("in", Describe('b', {chain.checkBlock}) + Describe('r', {chain.checkRow}) +
                Describe('c', {chain.checkCol}));
  add("through", Describe('b', chain.lstKeyBlock) + Describe('r', chain.lstKeyRow) +
                     Describe('c', chain.lstKeyCol));
  add("pattern", Describe(chain.dicElicitCandidate));
  add("key", Describe(chain.dicKeyCandidate));
  add("removes", Describe(chain.dicExcludeCandidate));
  // The cell and its digit are wrapped as a set of marks with one entry, so a placed digit reads
  // like the other parts, as in "places r1c9:9".
  if (step->canElicitNum()) add("places", Describe({{chain.elicitIndex, {chain.elicitNum}}}));
  return text;
}

/// An otherwise empty board, from "r1c2=5" for a digit and "r1c2:37" for marks.
Sudoku Sketch(std::string_view cells) {
  Sudoku board(std::string(CELL_COUNT, '.'));
  for (std::string_view cell : Split(cells, ' ')) {
    // Positions in the notation are fixed: row at 1, column at 3, kind at 4 and digits from 5 on.
    // "r1c2:37" is row 1, column 2, marks 3 and 7, so rows and columns must be single digits and
    // cells parted by one space.
    SudokuNode& node = board.GetNode(SudokuTool::GetNodeIndex(cell[1] - '0', cell[3] - '0'));
    if (cell[4] == '=') node.num = cell[5] - '0';
    // Marks are added in the order written. The subset cases with 1234 and 4321 rely on this, so
    // don't sort them here.
    for (char mark : cell[4] == ':' ? cell.substr(5) : "") node.AddCandidate(mark - '0');
  }
  return board;
}

TEST(SudokuSolver, TheSimplestTechniqueIsFoundAndExplained) {
  // Each board is 81 characters, row by row, with a dot for an empty cell. In the first, block 6
  // lacks 5, 7 and 8. Row 5 already has a 7, so the 7 of the block must go to r4c9 or r6c9. Both
  // lie in column 9, which takes the 7 away from r7c9.
  const std::pair<const char*, const char*> cases[] = {
      {"187236459524197386369548172951.6324.7469.2.312384.169.4123.9.6.695.24.13873615924",
       "Locked Candidates Type1; in b6; through c9; pattern r4c9:7 r6c9:7; removes r7c9:7;"},
      {"4.1.65827568721394.27..45162.461.785.165.7432.75.421691894562737521..648643278951",
       "Locked Candidates Type2; in c4; through b2; pattern r1c4:9 r3c4:9; removes r3c5:9;"},
      {"968521374124.7.598357489126.9581.74374.9..85183175426948..956.7.79..84.551..47982",
       "Hidden Pair; in b8; pattern r7c4:12 r8c4:12; removes r7c4:3 r8c4:36;"},
      {"65....382423...19787...2456146823975395.4.8217829516349342..518268...743517...269",
       "Hidden Quadruple; in c6; pattern r8c6:59 r9c6:48 r1c6:49 r2c6:58; removes r1c6:7 r2c6:6;"},
      {"759362184612487935843...726937148562285679341164253879.28...6.7.718.6..3.967...18",
       "Hidden Triple; in r7; pattern r7c1:34 r7c5:13 r7c6:14; removes r7c1:5 r7c5:9 r7c6:5;"},
      {"8..295134241387569593641728.3.75984...5.3869.98..6235.758926413319574286...813975",
       "Naked Pair; in r5; through r5; pattern r5c1:14 r5c4:14; removes r5c9:1;"},
      {"6.892...44.1.7..9.7.9.45.6.984367152365412987172598346513784629846239...297.5.438",
       "Naked Quadruple; in b3; through b3; pattern r1c7:57 r1c8:17 r2c9:35 r3c9:13; removes "
       "r2c7:5;"},
      {"429...3.575834296116395.24.875469123234...796691723854587234619346.9.5.2912...43.",
       "Naked Triple; in b8; through b8; pattern r8c4:18 r8c6:178 r9c5:78; removes r9c4:8 "
       "r9c6:78;"},
      {"756.329.41846597232937...56618423579429578361375..6248567....329423.56.7831267495",
       "X-Wing; through c6 c7; pattern r3c6:1 r7c6:1 r3c7:1 r7c7:1; removes r3c5:1 r7c4:1 r7c5:1;"},
      {"821936547.57148.9294.572.1.168295734275483961439761285.94.5712.71..24.59582619473",
       "Skyscraper; through r2 r7; pattern r2c1:6 r7c1:6 r2c7:6 r7c9:6; removes r3c9:6 r8c7:6;"},
      {".46915.8...14839.6893627415469258137182379654375164298.3489....9.874....617532849",
       "2-String Kite; through r1 c2; pattern r1c1:2 r2c2:2 r1c9:2 r8c2:2; removes r8c9:2;"},
      {".92.76.54.4839562..652.4...234...579916752483587943162859.3724.4215.973.67342...5",
       "Turbot Fish; through b2 r7; pattern r1c4:1 r7c4:1 r3c5:1 r7c9:1; removes r3c9:1;"},
      {"638.1925.4973528611526...932.3.956188.916..255162....99258361..781524936364971582",
       "Empty Rectangle; pattern r3c7:4 r3c5:4; key r5c7:4 r6c7:4 r6c8:4; removes r6c5:4;"},
      {".23876..18.5132..7167549238319628745254793186786415923..8951.72..1287..4572364819",
       "W-Wing; through r1; pattern r1c1:4 r1c7:4 r7c1:46 r2c7:46; key r7c1:6 r2c7:6; removes "
       "r7c7:6;"},
      {"6.5.193.88.2.73..11.3.86..4329857146786941532514632789251364897968725413437198..5",
       "XY-Wing; pattern r3c7:29 r3c2:79 r1c8:27; key r3c2:7 r1c8:7; removes r1c2:7 r3c8:7;"},
      {"345182697289..7451176495283.62...51.5342..87..91.5.32.4589731626278..935913526748",
       "XYZ-Wing; pattern r4c6:489 r4c9:49 r6c6:48; key r4c6:4 r4c9:4 r6c6:4; removes r4c5:4;"},
      {"47.863.1286.127...2319547..356791.2.194238.7.728546193912385..7683479251547612..9",
       "Unique Rectangle type 1; pattern r1c3:59 r1c7:59 r2c3:59; removes r2c7:59;"},
      {"519....742649.7.81783.1..299263487151475268933587914626.1...2578..1..9464.....138",
       "Unique Rectangle type 3; through b8; pattern r8c3:25 r9c3:25 r8c6:25 r9c6:25; key r7c4:48 "
       "r7c5:38 r7c6:349 r8c6:3 r9c6:9; removes r8c5:3;"},
      {"94....52657...648161.45.793159683247327...8658645271392968153747853...12431....58",
       "Unique Rectangle type 4; through b8; pattern r8c7:69 r9c7:69 r8c5:6 r9c5:6; removes r8c5:9 "
       "r9c5:9;"},
  };
  for (auto [code, expected] : cases) {
    Solver solver;
    ASSERT_TRUE(solver.Solve(Sudoku(code), false, true)) << expected;
    // Just the first step is compared, so a case also fails when the solver comes upon another
    // technique before the expected one.
    EXPECT_EQ(Describe(solver.lstSolution.at(0)), expected);
    // This call fills lstSolution too, as the hidden single test below shows, so it has to follow
    // the comparison above.
    EXPECT_FALSE(solver.TryIntuitionSolve(solver.rawSudoku())) << expected;
  }
}

TEST(SudokuSolver, EachTechniqueKeepsToItsConditionsAndItsScanOrder) {
  using enum SolutionType;
  struct Case {
    SolutionType type;
    const char *cells, *expected;
  };
  // Most refusals sit next to a board that nearly fits. Row 1 with 1 to 8 leaves 9 for r1c9, but a
  // 9 at r5c9 in the same column makes that impossible. The Skyscraper board has its 5s in the
  // same two columns in both rows, so neither end is offset. In the XY-Wing board all three pairs
  // share row 1. In the type 1 rectangle, r5c2 loses 3 and 7 because keeping either would leave
  // four cells whose digits could be swapped.
  const Case cases[] = {
      {FULL_HOUSE, "r1c1=1 r1c2=2 r1c3=3 r1c4=4 r1c5=5 r1c6=6 r1c7=7 r1c8=8",
       "Full House; in r1; places r1c9:9;"},
      {FULL_HOUSE, "r1c1=1 r1c2=2 r1c3=3 r1c4=4 r1c5=5 r1c6=6 r1c7=7 r1c8=8 r5c9=9", "none"},
      {NAKED_SINGLE, "r1c2=1 r1c4=2 r1c5=3 r2c2=4 r3c3=5 r4c1=6 r5c1=7 r9c1=8 r9c9:3",
       "Naked Single; in b1 r1 c1; places r1c1:9;"},
      {NAKED_SINGLE, "r1c9:3 r3c1:5", "Naked Single; in b1; pattern r3c1:5; places r3c1:5;"},
      {HIDDEN_SINGLE, "r2c5=7 r3c8=7 r5c2=7 r8c3=7",
       "Hidden Single; in b1; through r2 r3 c2 c3; places r1c1:7;"},
      {HIDDEN_SINGLE, "r1c1:12 r1c2:123", "Hidden Single; in b1; pattern r1c2:3; places r1c2:3;"},
      // The order in which marks were set decides between two pairs.
      {SUBSETS, "r1c1:1234 r1c2:12 r1c3:12 r2c1:34 r2c2:34",
       "Naked Pair; in b1; through b1 r1; pattern r1c2:12 r1c3:12; removes r1c1:12;"},
      {SUBSETS, "r1c1:4321 r1c2:12 r1c3:12 r2c1:34 r2c2:34",
       "Naked Pair; in b1; through b1; pattern r2c1:34 r2c2:34; removes r1c1:34;"},
      {SKYSCRAPER, "r2c3:5 r2c8:5 r7c3:5 r7c8:5", "none"},
      {XY_WING, "r1c1:12 r1c5:13 r1c8:23 r1c9:345", "none"},
      {UNIQUE, "r1c1:37 r1c2:37 r5c1:379 r5c2:379 r5c8:19",
       "Unique Rectangle type 2; through r5; pattern r1c1:37 r1c2:37 r5c1:37 r5c2:37; key r5c1:9 "
       "r5c2:9; removes r5c8:9;"},
      {UNIQUE, "r1c1:37 r1c2:37 r5c1:37 r5c2:379",
       "Unique Rectangle type 1; pattern r1c1:37 r1c2:37 r5c1:37; removes r5c2:37;"},
      // The same over four blocks, within one block, and with a second row that would fit.
      {UNIQUE, "r1c1:37 r1c5:37 r5c1:37 r5c5:379", "none"},
      {UNIQUE, "r1c1:37 r1c2:37 r2c1:37 r2c2:379", "none"},
      {UNIQUE, "r1c1:37 r1c2:37 r5c1:378 r5c2:378 r8c1:379 r8c2:379", "none"},
  };
  for (auto [type, cells, expected] : cases) {
    // One technique is tried by itself, so a simpler one that also fits the board cannot get in
    // first.
    EXPECT_EQ(Describe(Solver::TrySolve(Sketch(cells), type)), expected) << cells;
  }
}

TEST(SudokuSolver, AHiddenSingleNamesTheDigitsThatRuleOutTheOtherCells) {
  Solver solver;
  ASSERT_TRUE(solver.TryIntuitionSolve(Sketch("r2c5=7 r3c8=7 r5c2=7 r8c3=7 r9c9:3")));
  const auto& reasons = solver.lstSolution[0]->chain().dicExcludeIndex;
  // One entry for each of the other eight cells of block 1, where r1c1 takes the 7.
  EXPECT_EQ(reasons.size(), 8u);
  // Indices count from 0, row by row: 10 is r2c2, 13 is r2c5 and 37 is r5c2. The 7s in the row and
  // in the column of r2c2 both rule it out, and both are expected.
  EXPECT_EQ(*reasons.Find(10), (std::vector{13, 37}));
}

TEST(SudokuSearch, CountsSolutionsAlsoOfSparseBoardsThatMisleadIt) {
  struct Case {
    const char* code;
    std::size_t solutions;
  };
  // The third board repeats no digit in a row, column or block, yet has no solution, so a check of
  // the givens alone would not settle it. The last one has two 1s in its first row.
  const Case cases[] = {
      {"8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..", 1},
      {".....6....59.....82....8....45........3........6..3.54...325..6..................", 2},
      {".....5.8....6.1.43..........1.5........1.6...3.......553.....61........4.........", 0},
      {"11...............................................................................", 0},
  };
  // Asking with 2 is enough to tell none, one and several apart.
  for (auto [code, solutions] : cases) EXPECT_EQ(FindSolutions(code, 2).size(), solutions) << code;
}

TEST(SudokuSolver, NoTechniqueContradictsTheAnswerWhereverItIsTried) {
  // The fixed seed gives the same puzzles on each run, so a failure can be repeated.
  Random random(1);
  for (int puzzle = 0; puzzle < 60; ++puzzle) {
    const std::string answer = MakeAnswer(random);
    Solver solver;
    // The result is not checked, since the steps recorded up to the point where the solver stops
    // are what the loop below needs.
    solver.Solve(Sudoku(DigPuzzle(answer, CELL_COUNT, random)), true, true);
    // Samples the boards before steps 0, 8, 16 and so on, which covers early and late stages of a
    // puzzle.
    for (std::size_t i = 0; i < solver.lstSolution.size(); i += 8) {
      const Sudoku& board = solver.lstSolution[i]->rawSudoku();
      // Tries each technique on the board, not just the one the solver chose there, so that one
      // which fires under too weak conditions shows up even if a simpler one would normally hide
      // it.
      for (SolutionType type : EnumValues<SolutionType>()) {
        const auto step = Solver::TrySolve(board, type);
        if (!step) continue;
        // A step that leaves the board as it was is no progress and counts as a failure.
        EXPECT_FALSE(step->solvedSudoku().IsEqual(board));
        for (const SudokuNode& node : step->solvedSudoku().GetNodes()) {
          const int right = answer[node.index] - '0';
          // The right digit must be either placed or still among the marks. This catches a wrong
          // placement and a wrong removal alike.
          ASSERT_TRUE(node.num == right || node.Has(right)) << board.ToCode() << Describe(step);
        }
      }
    }
  }
}

}  // namespace
}  // namespace cabinet::sudoku
