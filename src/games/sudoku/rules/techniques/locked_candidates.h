#pragma once

#include "games/sudoku/rules/solution.h"

namespace cabinet::sudoku {

/// A digit whose places in one unit all lie in a second unit can go from the rest of the second.
class LockedCandidatesSolution final : public ISolution {
 public:
  LockedCandidatesSolution() : ISolution(SolutionType::LOCKED_CANDIDATES) {}

 private:
  enum Type {
    /// Found in a block, and pointing along a line.
    TYPE_1 = 1,
    /// Found in a line, and claiming a block.
    TYPE_2,
  };

  struct LockedCandidates {
    Type type;
    int candidate;
    Nodes nodes;
    /// The units that hold all of the cells.
    std::vector<Unit> units;
  };

  bool Find() override;
  bool CheckCandidates(const Nodes& lstNodes, Type type);
  bool HandleLockedCandidates(const LockedCandidates& locked);
};

}  // namespace cabinet::sudoku
