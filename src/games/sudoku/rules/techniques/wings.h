#pragma once

#include "games/sudoku/rules/solution.h"
#include "games/sudoku/rules/techniques/patterns.h"

// The techniques in which one of two wing cells must take some digit, so that no cell that sees
// both can.

namespace cabinet::sudoku {

/// Two wings with the same two marks, joined by a conjugate pair on one of them.
class WWingSolution final : public ISolution {
 public:
  WWingSolution();

 private:
  bool Find() override;
  bool CheckWing(UnitKind line, ConjugatePair locked, int candidate);
  Nodes FindWings(UnitKind line, const SudokuNode& lockedNode, const Digits& marks) const;
  bool HandleWing(ConjugatePair locked, const SudokuNode& wingNode1, const SudokuNode& wingNode2,
                  int candidate, int wCandidate);
};

/// A pivot that sees the wings {X, Z} and {Y, Z}: the first along a line, from another block.
class PivotWingSolution : public ISolution {
 protected:
  using ISolution::ISolution;

  /// Tries every pivot with every two cells of two marks.
  bool FindWing(const Nodes& pivots);
  /// The pivot's and wings' digits as X, Y and Z; none when the three cells are no such pattern.
  virtual Digits IsWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                        const SudokuNode& wingNode2) const = 0;
  /// The cells that cannot take Z.
  virtual Nodes FindZIntersection(const SudokuNode& pivot, const SudokuNode& wingNode1,
                                  const SudokuNode& wingNode2) const = 0;

 private:
  bool HandleWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                  const SudokuNode& wingNode2);
};

/// The pivot is {X, Y}.
class XYWingSolution final : public PivotWingSolution {
 public:
  XYWingSolution();

 private:
  bool Find() override { return FindWing(WithMarkCount(_rawSudoku, 2)); }
  Digits IsWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                const SudokuNode& wingNode2) const override;
  Nodes FindZIntersection(const SudokuNode& pivot, const SudokuNode& wingNode1,
                          const SudokuNode& wingNode2) const override;
};

/// The pivot is {X, Y, Z}, so only cells that see it as well lose Z.
class XYZWingSolution final : public PivotWingSolution {
 public:
  XYZWingSolution();

 private:
  bool Find() override { return FindWing(WithMarkCount(_rawSudoku, 3)); }
  Digits IsWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                const SudokuNode& wingNode2) const override;
  Nodes FindZIntersection(const SudokuNode& pivot, const SudokuNode& wingNode1,
                          const SudokuNode& wingNode2) const override;
};

}  // namespace cabinet::sudoku
