/*
 * Connects Sudoku's generator, search, hint solver and player to the level tools through one class
 * that holds no state. Proving a level takes two independent steps: the search shows that the
 * solution is unique, then hints are followed one at a time until the board is solved. Rating a
 * level runs the same uniqueness search and then times the grading.
 */
#include <chrono>

#include "games/sudoku/maker.h"
#include "games/sudoku/player.h"
#include "games/sudoku/rules/hint.h"
#include "games/sudoku/search.h"
#include "levels/symmetry.h"

namespace cabinet::sudoku {
namespace {

using levels::Level;

SudokuLevel Read(const Level& level) { return levels::Readable(ParseSudokuLevel(level.text)); }

/// Does what a player does who accepts the hint, and checks that a step is true to the answer.
void FollowHint(Sudoku& board, const Answer& answer) {
  const Hint next = FindHint(board, answer);
  Require(!std::holds_alternative<hint::Mistakes>(next), "a hint leads to a mistake");
  if (const auto* missing = std::get_if<hint::MissingMarks>(&next)) {
    for (int cell : missing->cells) board.AutoCandidate(cell);
  } else if (const auto* stuck = std::get_if<hint::Stuck>(&next)) {
    // Fills just the first empty cell, so the next call looks for a hint again on the fuller
    // board.
    board.FillNum(stuck->emptyCells[0], answer[stuck->emptyCells[0]]);
  } else {
    const ISolution& step = *std::get<hint::Step>(next);
    for (const auto& [cell, removed] : step.chain().dicExcludeCandidate) {
      Require(!removed.Contains(answer[cell]), "{} removes a right mark", step.solutionType());
    }
    // A step that left the board as it was would keep the loop in Prove running forever.
    Require(!step.solvedSudoku().IsEqual(board), "{} changes nothing", step.solutionType());
    board = step.solvedSudoku();
  }
}

std::vector<std::string> MarksOf(const Sudoku& board) {
  std::vector<std::string> marks;
  for (const SudokuNode& node : board.GetNodes()) {
    // Added even for a cell without marks, so list positions match node positions; marks 2 and 5
    // give "25".
    std::string& text = marks.emplace_back();
    for (int mark : node.lstCandidate) text += static_cast<char>('0' + mark);
  }
  return marks;
}

class SudokuKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeLevels(campaign); }

  void Prove(const Level& level) const override {
    auto [board, answer] = Read(level);
    Require(!board.IsFull(), "it is won at the start");
    // Two is limit enough: the search stops at a second solution, so a size of 1 means unique.
    Require(FindSolutions(board.sudokuCode(), 2).size() == 1, "it has more than one solution");
    while (!IsSolved(board, answer)) FollowHint(board, answer);
  }

  std::string Canonical(const Level& level) const override {
    return levels::CanonicalGrid(Read(level).board.sudokuCode(), {9, 9}, '1');
  }

  /// Also takes a bare board code, as puzzles from elsewhere come.
  Json Rate(const Level& level) const override {
    const Sudoku board = level.text.size() == CELL_COUNT ? Sudoku(level.text) : Read(level).board;
    // Must precede the search, which reads anything but a dot as a digit and would shift by -1 for
    // '0'.
    Require(board.sudokuCode().find('0') == std::string::npos, "a blank is written \".\"");
    Require(FindSolutions(board.sudokuCode(), 2).size() == 1, "it has no single solution");

    // Only the grading is timed; parsing and the uniqueness search are already done.
    const auto start = std::chrono::steady_clock::now();
    const Grade grade(board);
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    return Json::Object({{"board", grade.Last().ToCode()},
                         {"marks", MarksOf(grade.Last())},
                         {"steps", grade.solver.lstSolution.size()},
                         {"hardest", grade.hardest ? Json(EnumName(*grade.hardest)) : Json()},
                         {"ms", time.count()}});
  }

  void Play(const Level& level, Driver& driver) const override { TapAnswer(Read(level), driver); }
};

const levels::Registration<SudokuKit> REGISTRATION{GameName::SUDOKU};

}  // namespace
}  // namespace cabinet::sudoku
