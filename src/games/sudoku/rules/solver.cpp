/*
 * Tries techniques on a board until one yields a step. `Solve` and `TryIntuitionSolve` copy the
 * caller's board, empty the step list and hand over to `AddStep`, which walks the technique
 * numbers upwards and has `TrySolve` build a fresh solution object for each attempt. The first
 * success is appended to `lstSolution`, and in a full solve its solved board is the input of the
 * next search. `TrySolve` uses no member state, so it also works on its own.
 */
#include "games/sudoku/rules/solver.h"

#include "games/sudoku/rules/techniques/locked_candidates.h"
#include "games/sudoku/rules/techniques/single_digit.h"
#include "games/sudoku/rules/techniques/singles.h"
#include "games/sudoku/rules/techniques/subsets.h"
#include "games/sudoku/rules/techniques/unique_rectangle.h"
#include "games/sudoku/rules/techniques/wings.h"
#include "platform/base/log.h"

namespace cabinet::sudoku {
namespace {

std::shared_ptr<ISolution> MakeSolution(SolutionType type, bool isIntuition) {
  using enum SolutionType;
  switch (type) {
    case FULL_HOUSE: return std::make_shared<FullHouseSolution>();
    case NAKED_SINGLE: return std::make_shared<NakedSingleSolution>(isIntuition);
    case HIDDEN_SINGLE: return std::make_shared<HiddenSingleSolution>(isIntuition);
    case LOCKED_CANDIDATES: return std::make_shared<LockedCandidatesSolution>();
    case SUBSETS: return std::make_shared<SubsetsSolution>();
    case X_WING: return std::make_shared<XWingSolution>();
    case SKYSCRAPER: return std::make_shared<SkyscraperSolution>();
    case STRING_KITE: return std::make_shared<StringKiteSolution>();
    case TURBOT_FISH: return std::make_shared<TurbotFishSolution>();
    case EMPTY_RECTANGLE: return std::make_shared<EmptyRectangleSolution>();
    case W_WING: return std::make_shared<WWingSolution>();
    case XY_WING: return std::make_shared<XYWingSolution>();
    case XYZ_WING: return std::make_shared<XYZWingSolution>();
    case UNIQUE: return std::make_shared<UniqueSolution>();
  }
  // Reached by a type that has no case above. The null makes `TrySolve` report no step, so the
  // search simply moves on.
  Log::Error("@Solver un handle solution type!{}", static_cast<int>(type));
  return nullptr;
}

}  // namespace

bool Solver::Solve(const Sudoku& sudoku, bool solveAll, bool autoCandidate) {
  // The copy keeps `AutoCandidate` away from the caller's marks. It is taken before the list is
  // cleared, so the argument may be a board that belongs to one of the old steps.
  _rawSudoku = sudoku.Clone();
  if (autoCandidate) _rawSudoku.AutoCandidate();
  lstSolution.clear();
  if (!AddStep(_rawSudoku, false)) return false;
  // `back()` is valid here because the first `AddStep` has succeeded. When a later search fails,
  // the result is false but the steps found so far stay in the list.
  while (solveAll && !lstSolution.back()->solvedSudoku().IsFull()) {
    if (!AddStep(lstSolution.back()->solvedSudoku(), false)) return false;
  }
  return true;
}

bool Solver::TryIntuitionSolve(const Sudoku& sudoku) {
  _rawSudoku = sudoku.Clone();
  lstSolution.clear();
  return AddStep(_rawSudoku, true);
}

std::shared_ptr<const ISolution> Solver::TrySolve(const Sudoku& sudoku, SolutionType solutionType,
                                                  bool isIntuition) {
  const auto solution = MakeSolution(solutionType, isIntuition);
  return solution && solution->Solve(sudoku) ? solution : nullptr;
}

bool Solver::AddStep(const Sudoku& sudoku, bool isIntuition) {
  // The numeric order of `SolutionType` is the order of trying, so moving an enumerator changes
  // which step is found first. An intuition run ends after `HIDDEN_SINGLE`.
  const auto last = isIntuition ? SolutionType::HIDDEN_SINGLE : SolutionType::MAX;
  for (int type = 1; type <= static_cast<int>(last); ++type) {
    if (auto solution = TrySolve(sudoku, static_cast<SolutionType>(type), isIntuition)) {
      lstSolution.push_back(std::move(solution));
      return true;
    }
  }
  return false;
}

}  // namespace cabinet::sudoku
