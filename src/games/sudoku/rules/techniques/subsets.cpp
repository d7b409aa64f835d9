/*
 * Searches each unit for two to four digits that are bound to as many cells. CheckSubsets gathers
 * the unit's marks, CheckCombinations builds sets from them, FindSubsets tests a set and
 * HandleSubsets removes marks. A subset that removes nothing does not count, and the search goes
 * on.
 */
#include "games/sudoku/rules/techniques/subsets.h"

#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {

bool SubsetsSolution::Find() {
  for (Unit unit : ALL_UNITS) {
    if (!CheckSubsets(_rawSudoku.GetNodes(unit))) continue;
    _chain.SetCheck(unit);
    return true;
  }
  return false;
}

bool SubsetsSolution::CheckSubsets(const Nodes& lstNodes) {
  Digits digits;
  for (const SudokuNode* node : lstNodes) digits.Add(node->lstCandidate);
  return CheckCombinations(lstNodes, digits, {}, 0);
}

bool SubsetsSolution::CheckCombinations(const Nodes& lstNodes, const Digits& digits,
                                        const Digits& chosen, int from) {
  if (chosen.size() >= 2) {
    const auto subsets = FindSubsets(lstNodes, chosen);
    if (subsets && HandleSubsets(*subsets)) return true;
  }
  if (chosen.size() == Subsets::MAX_SIZE) return false;
  // Starting at i + 1 builds each set once. Digits 1, 2, 3 and 4, listed in that order, give 12,
  // 123, 1234, 124, 13 and so on.
  for (int i = from; i < digits.size(); ++i) {
    if (CheckCombinations(lstNodes, digits, chosen.With(digits[i]), i + 1)) return true;
  }
  return false;
}

std::optional<Subsets> SubsetsSolution::FindSubsets(const Nodes& lstNodes,
                                                    const Digits& lstTestCandidate) {
  const auto isHolder = [&](const SudokuNode* node) {
    return node->lstCandidate.Overlaps(lstTestCandidate);
  };
  const auto isPure = [&](const SudokuNode* node) {
    // A cell without marks is within any set, so it must also be a holder to count.
    return isHolder(node) && node->lstCandidate.IsWithin(lstTestCandidate);
  };
  const bool isNaked = std::ranges::count_if(lstNodes, isPure) == lstTestCandidate.size();
  // For the digits 3 and 7, two cells marked just 37 make a naked pair. If the only cells with a 3
  // or a 7 are marked 357 and 37, the pair is hidden. A set that is both counts as naked.
  if (!isNaked && std::ranges::count_if(lstNodes, isHolder) != lstTestCandidate.size()) return {};

  Subsets subsets{!isNaked, {}, lstTestCandidate};
  std::ranges::copy_if(lstNodes, std::back_inserter(subsets.nodes), isPure);
  if (subsets.isHidden) {
    const Nodes rest = Except(lstNodes, subsets.nodes);
    std::ranges::copy_if(rest, std::back_inserter(subsets.nodes), isHolder);
  }
  return subsets;
}

bool SubsetsSolution::HandleSubsets(const Subsets& subsets) {
  const Digits& digits = subsets.lstCandidate;
  // This strips the extra marks of a hidden subset and finds none in a naked one. The next line
  // also clears a second unit that the cells share, such as the block of a pair in a row.
  for (const SudokuNode* node : subsets.nodes) Exclude({node}, node->lstCandidate.Without(digits));
  for (Unit unit : CommonUnits(subsets.nodes)) ExcludeInUnit(unit, subsets.nodes, digits);
  if (_chain.dicExcludeCandidate.empty()) return false;

  const Name names[][2] = {
      {GameText::SUDOKU_S_NAKED_PAIR, GameText::SUDOKU_S_HIDDEN_PAIR},
      {GameText::SUDOKU_S_NAKED_TRIPLE, GameText::SUDOKU_S_HIDDEN_TRIPLE},
      {GameText::SUDOKU_S_NAKED_QUADRUPLE, GameText::SUDOKU_S_HIDDEN_QUADRUPLE}};
  // Sizes 2 to 4 pick the row and the flag picks the column, so a hidden triple is names[1][1].
  _name = names[digits.size() - 2][subsets.isHidden];
  _chain.AddElicitCandidate(digits);
  MarkElicit(subsets.nodes, digits);
  return true;
}

}  // namespace cabinet::sudoku
