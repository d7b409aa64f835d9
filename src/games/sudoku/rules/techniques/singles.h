#pragma once

#include "games/sudoku/rules/solution.h"

// The three techniques that place a digit.

namespace cabinet::sudoku {

/// The last empty cell of a unit.
class FullHouseSolution final : public ISolution {
 public:
  FullHouseSolution();

 private:
  bool Find() override;
};

/// A technique that is looked for among the placed digits first, and then among the marks.
class SingleSolution : public ISolution {
 public:
  /// The marks are not looked at.
  const bool isIntuition;

 protected:
  SingleSolution(SolutionType type, Name name, bool isIntuition)
      : ISolution(type, name), isIntuition(isIntuition) {}

  virtual bool IntuitionSolve() = 0;
  /// Whether the unit's marks show a single, which is then set as the chain's cell and digit.
  virtual bool CheckUniqueNum(const Nodes& lstNodes) = 0;

 private:
  bool Find() final { return IntuitionSolve() || (!isIntuition && CandidateSolve()); }
  bool CandidateSolve();
};

/// Whether the step is a naked or hidden single that was found without looking at the marks.
bool IsIntuitive(const ISolution& step);

/// A cell that can take only one digit.
class NakedSingleSolution final : public SingleSolution {
 public:
  explicit NakedSingleSolution(bool isIntuition);

 private:
  bool IntuitionSolve() override;
  bool CheckUniqueNum(const Nodes& lstNodes) override;
};

/// A digit that fits only one cell of a unit.
class HiddenSingleSolution final : public SingleSolution {
 public:
  explicit HiddenSingleSolution(bool isIntuition);

 private:
  bool IntuitionSolve() override;
  bool CheckUniqueNum(const Nodes& lstNodes) override;
  bool ChecRawkUniqueNum(const Nodes& lstNodes);
  void HandleExcludeNumNodes(const Nodes& checkNodes);
};

}  // namespace cabinet::sudoku
