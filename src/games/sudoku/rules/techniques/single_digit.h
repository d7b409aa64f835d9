#pragma once

#include <optional>

#include "games/sudoku/rules/solution.h"
#include "games/sudoku/rules/techniques/patterns.h"

// The techniques that chain conjugate pairs of one digit. Where there is a row form and a column
// form, `line` says which: the kind of unit that the pairs lie in.

namespace cabinet::sudoku {

/// Two pairs on the corners of a rectangle clear the two lines that cross them.
class XWingSolution final : public ISolution {
 public:
  XWingSolution();

 private:
  bool Find() override;
  bool CheckOutRect(UnitKind line, ConjugatePair first, ConjugatePair second, int candidate);
};

/// Two pairs whose heads see each other: one of the tails must take the digit, so no cell that sees
/// both tails can.
class LinkedPairsSolution : public ISolution {
 protected:
  using ISolution::ISolution;

  struct Link {
    const SudokuNode *head1, *head2, *tail1, *tail2;
  };

  /// Records the step, with `key1` and `key2` as its key units, when the link removes a mark.
  bool HandleLink(const Link& link, int candidate, Unit key1, Unit key2);
  /// The first way to turn the pairs so that `joins(head1, head2)` holds.
  static std::optional<Link> FindLink(ConjugatePair first, ConjugatePair second,
                                      bool (*joins)(const SudokuNode&, const SudokuNode&));
};

/// Two parallel pairs that stand on one base line.
class SkyscraperSolution final : public LinkedPairsSolution {
 public:
  SkyscraperSolution();

 private:
  bool Find() override;
  bool CheckSkyscraper(UnitKind line, ConjugatePair first, ConjugatePair second, int candidate);
};

/// A row's pair and a column's pair that meet in a block.
class StringKiteSolution final : public LinkedPairsSolution {
 public:
  StringKiteSolution();

 private:
  bool Find() override;
  bool FindStringKite(int candidate);
  bool CheckStringKite(ConjugatePair rowPair, ConjugatePair colPair, int candidate);
};

/// A block's pair and a line's pair that meet on a line.
class TurbotFishSolution final : public LinkedPairsSolution {
 public:
  TurbotFishSolution();

 private:
  bool Find() override;
  bool FindTurbotFish(int candidate);
  bool CheckTurbotFish(ConjugatePair blockPair, ConjugatePair linePair, int candidate);
};

/// A pair, and a block in which the digit is confined to one row and one column.
class EmptyRectangleSolution final : public ISolution {
 public:
  EmptyRectangleSolution();

 private:
  bool Find() override;
  bool CheckRect(UnitKind line, const SudokuNode& firstNode, const SudokuNode& secondNode,
                 int candidate);
};

}  // namespace cabinet::sudoku
