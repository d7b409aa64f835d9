#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/random.h"

// Trial and error on board codes. It shares nothing with the hint solver, and so can judge it.

namespace cabinet::sudoku {

/// The puzzle's solutions, up to `limit` of them. The code is 81 dots and digits from 1 to 9.
std::vector<std::string> FindSolutions(std::string_view code, int limit);

/// A random full board.
std::string MakeAnswer(Random& random);

/// Empties cells of a full board in random order, each with its opposite about the centre, as long
/// as one solution is left and up to `maxBlanks` cells.
std::string DigPuzzle(std::string answer, int maxBlanks, Random& random);

}  // namespace cabinet::sudoku
