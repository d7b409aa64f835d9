/*
 * Finds one cell and the digit that goes into it, and leaves both in the chain as elicitIndex and
 * elicitNum. Full houses and hidden singles count how many cells of a unit a digit fits, while
 * naked singles look for a cell with one option. The single techniques run first on what
 * GetFillable offers and then, if allowed, on the marks. Place has to run before any step that
 * reads the chain's cell and digit.
 */
#include "games/sudoku/rules/techniques/singles.h"

#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {
namespace {

// The constant true lets a search end its condition with this call, so that the chain is written
// only after the tests before it have passed.
bool Place(SolutionChain& chain, const SudokuNode& node, int digit) {
  chain.elicitIndex = node.index;
  chain.elicitNum = digit;
  return true;
}

/// Places the lowest digit that `optionsOf` offers to just one of the cells.
bool PlaceLoneDigit(SolutionChain& chain, const Nodes& nodes, auto optionsOf) {
  // Ten slots let the digits 1 to 9 serve as indexes. A digit offered by two cells reaches a count
  // of 2 and is passed over, so lastPlace is read only where it names the sole cell.
  std::array<Nodes::value_type, 10> lastPlace{};
  std::array<int, 10> places{};
  for (const SudokuNode* node : nodes) {
    for (int digit : optionsOf(*node)) {
      lastPlace[digit] = node;
      ++places[digit];
    }
  }
  return AnyDigit(
      [&](int digit) { return places[digit] == 1 && Place(chain, *lastPlace[digit], digit); });
}

}  // namespace

FullHouseSolution::FullHouseSolution()
    : ISolution(SolutionType::FULL_HOUSE, GameText::SUDOKU_S_FULL_HOUSE) {}

bool FullHouseSolution::Find() {
  const auto fillable = [&](const SudokuNode& node) { return _rawSudoku.GetFillable(node.index); };
  for (Unit unit : ALL_UNITS) {
    const Nodes nodes = _rawSudoku.GetNodes(unit);
    if (std::ranges::count_if(nodes, &SudokuNode::IsEmpty) != 1) continue;
    if (!PlaceLoneDigit(_chain, nodes, fillable)) continue;
    _chain.SetCheck(unit);
    if (unit.kind == UnitKind::COL) _chain.AddElicitCandidate(_chain.elicitIndex, _chain.elicitNum);
    return true;
  }
  return false;
}

bool SingleSolution::CandidateSolve() {
  for (Unit unit : ALL_UNITS) {
    // A successful check has already stored the cell and digit that are read below.
    if (!CheckUniqueNum(_rawSudoku.GetNodes(unit))) continue;
    _chain.SetCheck(unit);
    _chain.AddElicitCandidate(_chain.elicitIndex, _chain.elicitNum);
    return true;
  }
  return false;
}

bool IsIntuitive(const ISolution& step) {
  // The cast gives null for a step of another kind, such as a full house, and the answer is then
  // false. For a single it is the flag given at construction.
  const auto* single = dynamic_cast<const SingleSolution*>(&step);
  return single && single->isIntuition;
}

NakedSingleSolution::NakedSingleSolution(bool isIntuition)
    : SingleSolution(SolutionType::NAKED_SINGLE, GameText::SUDOKU_S_NAKED_SINGLE, isIntuition) {}

bool NakedSingleSolution::IntuitionSolve() {
  for (const SudokuNode& node : _rawSudoku.GetNodes()) {
    const Digits fillable = _rawSudoku.GetFillable(node.index);
    if (fillable.size() != 1) continue;
    // The digits that rule out the other eight may stand in any of the cell's three units, so all
    // three are shown as checked.
    for (UnitKind kind : UNIT_KINDS) _chain.SetCheck(node.UnitOf(kind));
    return Place(_chain, node, fillable[0]);
  }
  return false;
}

bool NakedSingleSolution::CheckUniqueNum(const Nodes& lstNodes) {
  return std::ranges::any_of(lstNodes, [&](const SudokuNode* node) {
    return node->lstCandidate.size() == 1 && Place(_chain, *node, node->lstCandidate[0]);
  });
}

HiddenSingleSolution::HiddenSingleSolution(bool isIntuition)
    : SingleSolution(SolutionType::HIDDEN_SINGLE, GameText::SUDOKU_S_HIDDEN_SINGLE, isIntuition) {}

bool HiddenSingleSolution::IntuitionSolve() {
  for (Unit unit : ALL_UNITS) {
    const Nodes nodes = _rawSudoku.GetNodes(unit);
    if (!ChecRawkUniqueNum(nodes)) continue;
    HandleExcludeNumNodes(nodes);
    _chain.SetCheck(unit);
    return true;
  }
  return false;
}

bool HiddenSingleSolution::ChecRawkUniqueNum(const Nodes& lstNodes) {
  return PlaceLoneDigit(_chain, lstNodes,
                        [&](const SudokuNode& node) { return _rawSudoku.GetFillable(node.index); });
}

bool HiddenSingleSolution::CheckUniqueNum(const Nodes& lstNodes) {
  return PlaceLoneDigit(_chain, lstNodes, [](const SudokuNode& node) { return node.lstCandidate; });
}

// Records why the other empty cells of the unit cannot take the digit. If the digit is 5 and an
// empty cell has a 5 in its row, that 5 becomes its reason and the row a key unit. A cell blocked
// from several units gets a reason from each. The placed cell is skipped, so elicitIndex must be
// set beforehand.
void HiddenSingleSolution::HandleExcludeNumNodes(const Nodes& checkNodes) {
  for (const SudokuNode* node : checkNodes) {
    if (!node->IsEmpty() || node->index == _chain.elicitIndex) continue;
    for (UnitKind kind : UNIT_KINDS) {
      for (const SudokuNode* reason : _rawSudoku.GetNodes(node->UnitOf(kind))) {
        if (reason->num != _chain.elicitNum) continue;
        _chain.AddExcludeIndex(node->index, reason->index);
        _chain.AddKeyUnit(node->UnitOf(kind));
      }
    }
  }
}

}  // namespace cabinet::sudoku
