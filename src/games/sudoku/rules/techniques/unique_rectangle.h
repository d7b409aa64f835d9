#pragma once

#include <optional>

#include "games/sudoku/rules/solution.h"
#include "games/sudoku/rules/techniques/subsets.h"

namespace cabinet::sudoku {

enum class UniqueType { TYPE_NONE, TYPE_1, TYPE_2, TYPE_3, TYPE_4 };

/// Four cells in two rows, two columns and two blocks cannot end up with only two digits between
/// them: those could be swapped, and the puzzle would have a second solution.
class UniqueSolution final : public ISolution {
 public:
  UniqueSolution() : ISolution(SolutionType::UNIQUE) {}

  UniqueType uniqueType() const { return _uniqueType; }

 private:
  struct Rectangle {
    /// The two corners whose marks are just `pair`.
    Nodes tests;
    /// The corners that face them.
    Nodes checks;
    Digits pair;
  };

  bool Find() override;
  bool FindUnique(const SudokuNode& testNode1, const SudokuNode& testNode2);
  static bool CheckValidPair(const Rectangle& rectangle);
  bool CheckUnique(const Rectangle& rectangle);
  /// Completes the chain with what every type records.
  bool Accept(UniqueType type, const Rectangle& rectangle, const Nodes& corners);

  /// One corner has further marks, so it must take one of those.
  bool FindUniqueType1(const Rectangle& rectangle, const SudokuNode& exact,
                       const SudokuNode& other);
  /// Two corners have further marks, and act as one cell that holds those.
  bool FindUniqueType23(const Rectangle& rectangle);
  bool CheckSubsets(Unit unit, const Digits& lstKeyCandidate, const Nodes& checks, int additions);
  std::optional<Subsets> FindSubsets(Unit unit, const Digits& lstTestCandidate,
                                     const Nodes& checks) const;
  bool HandleSubsets(const Subsets& subsets);
  /// One of two corners must take one digit of the pair, so neither can take the other.
  bool FindUniqueType4(const Rectangle& rectangle);
  bool CanLockedCandidate(Unit unit, const Nodes& checks, int candidate) const;

  UniqueType _uniqueType = UniqueType::TYPE_NONE;
};

}  // namespace cabinet::sudoku
