/*
 * Makes sudoku levels and grades them by the steps that the hint solver takes. Each puzzle is dug
 * from a full answer, solved by Grade and shelved in a Stock under its hardest technique, from
 * which MakeLevels draws candidates rank by rank. The whole part of a difficulty is the rank and
 * the fraction is the work, and the shelves depend on that split.
 */
#include "games/sudoku/maker.h"

#include <deque>
#include <map>

#include "games/sudoku/rules/sudoku_tool.h"
#include "games/sudoku/search.h"

namespace cabinet::sudoku {
namespace {

using enum SolutionType;
using levels::Candidate;

// The rank of puzzles that the solver can't finish, above every technique.
constexpr auto BEYOND_THE_SOLVER = static_cast<SolutionType>(static_cast<int>(MAX) + 1);

/// A level is the better for calling on many different ideas.
Candidate Offer(const std::string& code, const std::string& answer) {
  const Grade grade{Sudoku(code)};
  std::set<std::string> ideas;
  for (const auto& step : grade.solver.lstSolution) ideas.insert(step->solutionName());
  return {code + '#' + answer, grade.Difficulty(), static_cast<double>(ideas.size())};
}

// Both count from 1 to 9.
struct Cell {
  int row, col;
};

/// A tutorial level, whose blanks are where its steps point.
Candidate Tutorial(std::initializer_list<Cell> blanks, std::uint64_t seed) {
  // The fixed seed gives the same answer grid on every run, so the chosen blanks always hold the
  // same digits.
  Random random(seed);
  const std::string answer = MakeAnswer(random);
  std::string code = answer;
  for (auto [row, col] : blanks) code[SudokuTool::GetNodeIndex(row, col)] = '.';
  return Offer(code, answer);
}

/// Makes puzzles and sorts them by rank. Some ranks turn up once in thousands, so whatever is met
/// while looking for one is kept for the others.
class Stock {
 public:
  Stock(int fewestBlanks, int mostBlanks) : _fewestBlanks(fewestBlanks), _mostBlanks(mostBlanks) {}

  Candidate Take(SolutionType rank, Random& random) {
    // The reference stays valid while MakeOne adds other shelves, because a std::map never moves
    // its elements. The loop runs until the rank turns up, so ask only for ranks that this range
    // of blanks can produce.
    auto& shelf = _byRank[static_cast<int>(rank)];
    while (shelf.empty()) MakeOne(random);
    Candidate taken = std::move(shelf.front());
    shelf.pop_front();
    return taken;
  }

 private:
  void MakeOne(Random& random) {
    const std::string answer = MakeAnswer(random);
    const int blanks = random.Range(_fewestBlanks, _mostBlanks + 1);
    Candidate puzzle = Offer(DigPuzzle(answer, blanks, random), answer);
    // Dropping the fraction gives back the rank, since the fraction stays below 1.
    _byRank[static_cast<int>(puzzle.difficulty)].push_back(std::move(puzzle));
  }

  int _fewestBlanks, _mostBlanks;
  std::map<int, std::deque<Candidate>> _byRank;
};

}  // namespace

Grade::Grade(const Sudoku& puzzle) {
  solver.Solve(puzzle, true, true);
  for (const auto& step : solver.lstSolution) {
    hardest = std::max(hardest.value_or(FULL_HOUSE), step->solutionType());
  }
}

const Sudoku& Grade::Last() const {
  // `hardest` is set exactly when there is at least one step, so back() never meets an empty list.
  return hardest ? solver.lstSolution.back()->solvedSudoku() : solver.rawSudoku();
}

int Grade::Rank() const {
  // A puzzle that was full from the start has no steps and ranks as FULL_HOUSE.
  return static_cast<int>(Last().IsFull() ? hardest.value_or(FULL_HOUSE) : BEYOND_THE_SOLVER);
}

double Grade::Difficulty() const {
  int work = 0;
  for (const auto& step : solver.lstSolution) {
    // A step weighs its technique's number, tripled when canElicitNum() is false: number 4 counts
    // as 4 or 12.
    work += static_cast<int>(step->solutionType()) * (step->canElicitNum() ? 1 : 3);
  }
  // Work of 250 at rank 3 gives 3.25. The cap at 999 keeps the hardest grind below the next rank.
  return Rank() + std::min(work, 999) / 1000.0;
}

void MakeLevels(levels::Campaign& campaign) {
  // The stocks outlive the modes, so puzzles that `bare` met while looking for one rank serve
  // later calls.
  Stock nearlyFull(6, 12), open(16, 48), halfOpen(42, 56), bare(CELL_COUNT, CELL_COUNT);
  const auto add = [&](Stock& stock, SolutionType rank, int count, int choice) {
    // With a count of 95 and a choice of 10, 950 candidates compete for 95 places. Rare ranks get
    // a choice of 1 or 2 to limit the search.
    campaign.AddRun({.count = count, .candidates = count * choice},
                    [&](Random& random) { return stock.Take(rank, random); });
  };

  // The counts of each mode must add up to 100; here two tutorials, 3 and 95.
  campaign.BeginMode();
  campaign.Add(Tutorial({{2, 2}, {1, 7}, {7, 1}, {4, 4}}, 1));
  campaign.Add(Tutorial({{1, 5}, {3, 4}, {2, 8}, {3, 9}, {5, 1}, {4, 3}, {8, 2}, {9, 3}}, 2));
  add(nearlyFull, FULL_HOUSE, 3, 10);
  add(open, NAKED_SINGLE, 95, 10);

  campaign.BeginMode();
  add(halfOpen, HIDDEN_SINGLE, 80, 10);
  add(bare, LOCKED_CANDIDATES, 20, 5);

  campaign.BeginMode();
  add(bare, SUBSETS, 54, 8);
  add(bare, X_WING, 6, 1);
  add(bare, SKYSCRAPER, 22, 5);
  add(bare, STRING_KITE, 18, 5);

  campaign.BeginMode();
  add(bare, TURBOT_FISH, 4, 1);
  add(bare, EMPTY_RECTANGLE, 14, 2);
  add(bare, W_WING, 22, 4);
  add(bare, XY_WING, 22, 4);
  add(bare, XYZ_WING, 14, 2);
  add(bare, UNIQUE, 20, 4);
  add(bare, BEYOND_THE_SOLVER, 4, 10);
}

}  // namespace cabinet::sudoku
