/*
 * Turns level text into a board and its answer, checked against each other. `ReadLevel` throws a
 * `DataError` at the first thing that does not fit, and `ParseSudokuLevel` turns that into a log
 * entry and an empty result.
 */
#include "games/sudoku/rules/sudoku_level.h"

#include "games/sudoku/rules/sudoku_tool.h"
#include "platform/base/data_error.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace cabinet::sudoku {
namespace {

SudokuLevel ReadLevel(std::string_view text) {
  const auto pieces = Split(text, '#');
  Require(pieces.size() >= 2 && pieces[1].size() >= CELL_COUNT, "it has no answer of 81 digits");
  SudokuLevel level{Sudoku(pieces[0])};
  // A board code of the wrong length is merely logged by `Sudoku`, which then has no cells, so it
  // has to be caught here.
  Require(!level.board.GetNodes().empty(), "its board does not have 81 cells");

  const Sudoku solved(pieces[1].substr(0, CELL_COUNT));
  for (Unit unit : ALL_UNITS) {
    Require(SudokuTool::IsFullHouse(solved.GetNodes(unit)), "its answer breaks the rules in {} {}",
            unit.kind, unit.number);
  }
  for (const SudokuNode& node : level.board.GetNodes()) {
    level.answer.push_back(solved.GetNode(node.index).num);
    // `back()` is this cell's answer, pushed just above. Open cells are not compared.
    Require(!node.isRaw || node.num == level.answer.back(),
            "its answer differs from the given in cell {}", node.index);
  }
  return level;
}

}  // namespace

std::optional<SudokuLevel> ParseSudokuLevel(std::string_view text) {
  try {
    return ReadLevel(text);
  } catch (const DataError& error) {
    Log::Error("@Sudoku bad level: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace cabinet::sudoku
