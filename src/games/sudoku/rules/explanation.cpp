/*
 * Puts a solving step into words by filling templates of the current language with names taken
 * from the step's chain. Both public functions treat steps that place a digit apart and choose the
 * sentence for the others by technique. Names collects the words for areas, cells and digits, and
 * the templates receive them by position, so the order of arguments matters. A technique without a
 * template gives an empty string.
 */
#include "games/sudoku/rules/explanation.h"

#include "games/sudoku/rules/sudoku_tool.h"
#include "games/sudoku/rules/techniques/singles.h"
#include "platform/base/format.h"

namespace cabinet::sudoku {
namespace {

using namespace GameText;
using enum SolutionType;

void Append(std::string& list, const std::string& item) {
  list += list.empty() ? item : SUDOKU_SEPARATOR() + item;
}

std::string CellName(int index) {
  return fmt::format("R{}C{}", SudokuTool::GetNodeRow(index), SudokuTool::GetNodeCol(index));
}

std::string AreaName(bool hasBlock, bool hasRow, bool hasCol) {
  std::string name;
  // The text names row, column and block in this order, unlike the parameters.
  if (hasRow) Append(name, SUDOKU_11());
  if (hasCol) Append(name, SUDOKU_12());
  if (hasBlock) Append(name, SUDOKU_13());
  return name;
}

/// What the sentences call the parts of a chain.
struct Names {
  explicit Names(const SolutionChain& chain)
      : area(AreaName(chain.checkBlock, chain.checkRow, chain.checkCol)),
        keyArea(AreaName(!chain.lstKeyBlock.empty(), !chain.lstKeyRow.empty(),
                         !chain.lstKeyCol.empty())),
        count(chain.dicElicitCandidate.size()) {
    for (int digit : chain.lstElicitCandidate) Append(digits, std::to_string(digit));
    for (int cell : chain.dicElicitCandidate.Keys()) Append(pattern, CellName(cell));
    for (int cell : chain.dicExcludeCandidate.Keys()) {
      // A cell that loses marks counts as inside if it belongs to the pattern. Which of the two
      // lists is empty later decides the sentence for subsets.
      Append(chain.dicElicitCandidate.Contains(cell) ? inside : outside, CellName(cell));
    }
  }

  // The chain's check flags give area, while its key units give keyArea.
  std::string area, keyArea, digits, pattern;
  /// Of the pattern's cells.
  std::size_t count;
  /// The cells that lose marks, within the pattern and beyond it.
  std::string inside, outside;
};

Key SingleSentence(const ISolution& step) {
  if (step.solutionType() == FULL_HOUSE) return SUDOKU_15;
  if (step.solutionType() == NAKED_SINGLE) return IsIntuitive(step) ? SUDOKU_18 : SUDOKU_19;
  // Callers pass only steps that place a digit, so a hidden single is what remains here. The key
  // is returned, and calling it yields the text.
  return IsIntuitive(step) ? SUDOKU_16 : SUDOKU_17;
}

}  // namespace

std::string ExplainObservation(const ISolution& step) {
  const SolutionChain& chain = step.chain();
  const Names n(chain);
  if (step.canElicitNum()) {
    return Format(SingleSentence(step)(), CellName(chain.elicitIndex), n.area, chain.elicitNum);
  }
  switch (step.solutionType()) {
    case LOCKED_CANDIDATES:
      return Format(SUDOKU_21(), n.pattern, n.area, n.digits, n.area, n.count, n.outside, n.count,
                    n.keyArea);
    case SUBSETS:
      // The second sentence appears only when cells beyond the pattern lose marks. The parentheses
      // are needed, as + binds more tightly than ?:.
      return Format(SUDOKU_26(), n.pattern, n.area, n.digits, n.area, n.count) +
             (n.outside.empty() ? "" : Format(SUDOKU_27(), n.outside, n.count, n.keyArea));
    case UNIQUE: return Format(SUDOKU_28(), n.pattern, n.digits, step.solutionName());
    default: return {};
  }
}

std::string ExplainConclusion(const ISolution& step) {
  const SolutionChain& chain = step.chain();
  // The cell and the digit are enough here, so Names is not built.
  if (step.canElicitNum()) return Format(SUDOKU_14(), CellName(chain.elicitIndex), chain.elicitNum);
  const Names n(chain);
  switch (step.solutionType()) {
    case LOCKED_CANDIDATES: return Format(SUDOKU_20(), n.keyArea, n.outside, n.digits);
    case SUBSETS:
      // Say cells 3 and 4 form the pattern. If only cell 8 loses marks, inside is empty. If only
      // cell 3 does, outside is empty. If both do, the last sentence applies.
      if (n.inside.empty()) return Format(SUDOKU_24(), n.keyArea, n.outside, n.digits);
      if (n.outside.empty()) return Format(SUDOKU_23(), n.pattern);
      return Format(SUDOKU_25(), n.pattern, n.keyArea, n.outside, n.digits);
    case UNIQUE: return SUDOKU_29();
    default: return {};
  }
}

}  // namespace cabinet::sudoku
