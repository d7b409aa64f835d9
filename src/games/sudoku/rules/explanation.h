#pragma once

#include <string>

#include "games/sudoku/rules/solution.h"

// A step in words, in the current language. The techniques from the X-Wing to the XYZ-Wing have
// none: their picture speaks for them.

namespace cabinet::sudoku {

/// What to look at on the board before the step.
std::string ExplainObservation(const ISolution& step);

/// What follows from that.
std::string ExplainConclusion(const ISolution& step);

}  // namespace cabinet::sudoku
