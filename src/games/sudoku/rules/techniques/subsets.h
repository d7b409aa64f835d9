#pragma once

#include <optional>

#include "games/sudoku/rules/solution.h"

namespace cabinet::sudoku {

/// So many cells of one unit that must take the same number of digits between them.
struct Subsets {
  static constexpr int MAX_SIZE = 4;

  /// The digits have no other place in the unit. In a naked subset the cells have no other marks.
  bool isHidden;
  Nodes nodes;
  Digits lstCandidate;
};

/// Naked and hidden pairs, triples and quadruples.
class SubsetsSolution final : public ISolution {
 public:
  SubsetsSolution() : ISolution(SolutionType::SUBSETS) {}

 private:
  bool Find() override;
  bool CheckSubsets(const Nodes& lstNodes);
  /// Tries `chosen` with each of `digits` from position `from` on, depth first.
  bool CheckCombinations(const Nodes& lstNodes, const Digits& digits, const Digits& chosen,
                         int from);
  static std::optional<Subsets> FindSubsets(const Nodes& lstNodes, const Digits& lstTestCandidate);
  bool HandleSubsets(const Subsets& subsets);
};

}  // namespace cabinet::sudoku
