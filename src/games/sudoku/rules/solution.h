#pragma once

#include <string>

#include "games/sudoku/rules/solution_chain.h"
#include "games/sudoku/rules/sudoku.h"
#include "i18n/game_text.h"

namespace cabinet::sudoku {

/// The solving techniques, in the order in which they are tried: from the simplest to the hardest.
enum class SolutionType {
  FULL_HOUSE = 1,
  NAKED_SINGLE,
  HIDDEN_SINGLE,
  LOCKED_CANDIDATES,
  SUBSETS,
  X_WING,
  SKYSCRAPER,
  STRING_KITE,
  TURBOT_FISH,
  EMPTY_RECTANGLE,
  W_WING,
  XY_WING,
  XYZ_WING,
  UNIQUE,
  MAX = UNIQUE,
};

/// One technique, and once `Solve` has succeeded, the step that it found.
///
/// A step is sound when the board has one solution, holds no wrong digit or clashing mark and,
/// unless the step rests on digits alone, has the right digit among the marks of every empty cell.
class ISolution {
 public:
  virtual ~ISolution() = default;

  SolutionType solutionType() const { return _solutionType; }
  /// In the current language. A technique with several forms has none until a step is found.
  std::string solutionName() const { return _name(); }
  /// Whether the step places a digit. Otherwise it removes marks.
  bool canElicitNum() const { return _solutionType <= SolutionType::HIDDEN_SINGLE; }
  /// The board before the step.
  const Sudoku& rawSudoku() const { return _rawSudoku; }
  /// The board after the step.
  const Sudoku& solvedSudoku() const { return _solvedSudoku; }
  const SolutionChain& chain() const { return _chain; }

  /// Looks for the first place, in the technique's scan order, where it makes progress.
  bool Solve(const Sudoku& sudoku);

 protected:
  using Name = GameText::Key;

  explicit ISolution(SolutionType type, Name name = {}) : _name(name), _solutionType(type) {}

  /// Searches `_rawSudoku`, and on success leaves just the winning pattern in `_chain`.
  virtual bool Find() = 0;

  /// Records for removal those of `digits` that the cells have as marks. False when there are none.
  bool Exclude(const Nodes& nodes, const Digits& digits);
  /// The same over a unit without the `spared` cells. The unit becomes a key one if it loses a
  /// mark.
  bool ExcludeInUnit(Unit unit, const Nodes& spared, const Digits& digits);
  /// Record those of `digits` that the cells have as marks.
  void MarkElicit(const Nodes& nodes, const Digits& digits);
  void MarkKey(const Nodes& nodes, const Digits& digits);

  Name _name;
  Sudoku _rawSudoku;
  SolutionChain _chain;

 private:
  void HandleChain();

  SolutionType _solutionType;
  Sudoku _solvedSudoku;
};

}  // namespace cabinet::sudoku
