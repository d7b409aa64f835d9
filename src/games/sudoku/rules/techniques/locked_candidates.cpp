/*
 * Looks for a digit whose places in one unit also lie together in a second one. `Find` goes
 * through the units, `CheckCandidates` through the digits of one unit, and
 * `HandleLockedCandidates` fills the chain if marks can be removed.
 */
#include "games/sudoku/rules/techniques/locked_candidates.h"

#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {

bool LockedCandidatesSolution::Find() {
  for (Unit unit : ALL_UNITS) {
    const Type type = unit.kind == UnitKind::BLOCK ? TYPE_1 : TYPE_2;
    if (!CheckCandidates(_rawSudoku.GetNodes(unit), type)) continue;
    // Set once a step is certain, so units examined in vain leave no trace in the chain.
    _chain.SetCheck(unit);
    return true;
  }
  return false;
}

bool LockedCandidatesSolution::CheckCandidates(const Nodes& lstNodes, Type type) {
  return AnyDigit([&](int digit) {
    const Nodes places = Holding(lstNodes, digit);
    const std::vector<Unit> units = CommonUnits(places);
    // Two units that hold the same cells are a block and a line.
    return units.size() >= 2 && HandleLockedCandidates({type, digit, places, units});
  });
}

bool LockedCandidatesSolution::HandleLockedCandidates(const LockedCandidates& locked) {
  for (Unit unit : locked.units) ExcludeInUnit(unit, locked.nodes, {locked.candidate});
  // Without a mark to remove there is no step. Leaving before the name and the pattern are set
  // lets the search go on with a clean chain.
  if (_chain.dicExcludeCandidate.empty()) return false;
  _name = locked.type == TYPE_1 ? GameText::SUDOKU_S_LOCKED_CANDIDATE_TYPE_1
                                : GameText::SUDOKU_S_LOCKED_CANDIDATE_TYPE_2;
  _chain.AddElicitCandidate(locked.candidate);
  MarkElicit(locked.nodes, {locked.candidate});
  return true;
}

}  // namespace cabinet::sudoku
