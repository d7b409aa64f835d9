/*
 * Searches the marks for two cells of two marks of which at least one must hold a certain digit,
 * and strikes that digit from the cells that see both. A search hands its matches to a handler,
 * which tries the exclusion first and writes to `_chain` only when something was struck; otherwise
 * the search goes on. The W-wing starts from a conjugate pair. The two pivot techniques share the
 * search and handler in `PivotWingSolution` and differ in their pivots, in `IsWing` and in the
 * cells that lose Z.
 */
#include "games/sudoku/rules/techniques/wings.h"

namespace cabinet::sudoku {
namespace {

/// X, Y and Z when the wings are {X, Z} and {Y, Z}.
Digits WingDigits(const SudokuNode& wing1, const SudokuNode& wing2) {
  // Expects two marks in both cells. Wings {1, 3} and {2, 3} give 1, 2, 3. Wings that share no
  // digit, or both, give none, which also refuses a cell paired with itself.
  const Digits z = wing1.lstCandidate.SharedWith(wing2.lstCandidate);
  if (z.size() != 1) return {};
  return {wing1.lstCandidate.Without(z)[0], wing2.lstCandidate.Without(z)[0], z[0]};
}

}  // namespace

WWingSolution::WWingSolution() : ISolution(SolutionType::W_WING, GameText::SUDOKU_S_W_WING) {}

bool WWingSolution::Find() {
  return AnyOfEach(LINE_KINDS, DIGITS, [&](UnitKind line, int digit) {
    return std::ranges::any_of(ConjugatePairs(_rawSudoku, line, digit),
                               [&](ConjugatePair pair) { return CheckWing(line, pair, digit); });
  });
}

bool WWingSolution::CheckWing(UnitKind line, ConjugatePair locked, int candidate) {
  // Say the pair is for 4 and both wings are {4, 7}. One end of the pair is 4, so the wing that
  // sees that end is 7, and a cell that sees both wings cannot be 7.
  return AnyDigit([&](int w) {
    if (w == candidate) return false;
    const Digits marks{candidate, w};
    return AnyOfEach(FindWings(line, *locked[0], marks), FindWings(line, *locked[1], marks),
                     [&](auto* a, auto* b) { return HandleWing(locked, *a, *b, candidate, w); });
  });
}

Nodes WWingSolution::FindWings(UnitKind line, const SudokuNode& lockedNode,
                               const Digits& marks) const {
  Nodes wings;
  // The pair's own line is left out: a wing there would be a third place for the digit, which a
  // conjugate pair rules out.
  for (UnitKind kind : {Across(line), UnitKind::BLOCK}) {
    for (const SudokuNode* node : _rawSudoku.GetNodes(lockedNode.UnitOf(kind))) {
      if (node != &lockedNode && node->lstCandidate == marks) wings.push_back(node);
    }
  }
  return wings;
}

bool WWingSolution::HandleWing(ConjugatePair locked, const SudokuNode& wingNode1,
                               const SudokuNode& wingNode2, int candidate, int wCandidate) {
  // The four cells of the pattern are kept out of the exclusion, since the reasoning rests on
  // their marks.
  const Nodes pattern{locked[0], locked[1], &wingNode1, &wingNode2};
  if (!Exclude(PeerIntersection(_rawSudoku, wingNode1, wingNode2, pattern), {wCandidate})) {
    return false;
  }
  const Digits marks{candidate, wCandidate};
  _chain.AddElicitCandidate(marks);
  // Two different cells never share both a row and a column, so a pair that is not in one row is
  // in one column.
  const UnitKind line = locked[0]->row == locked[1]->row ? UnitKind::ROW : UnitKind::COL;
  _chain.AddKeyUnit(locked[0]->UnitOf(line));
  MarkElicit({locked[0], locked[1]}, {candidate});
  MarkElicit({&wingNode1, &wingNode2}, marks);
  MarkKey({&wingNode1, &wingNode2}, {wCandidate});
  return true;
}

bool PivotWingSolution::FindWing(const Nodes& pivots) {
  const Nodes wings = WithMarkCount(_rawSudoku, 2);
  return AnyOfEach(pivots, wings, [&](const SudokuNode* pivot, const SudokuNode* wing1) {
    // Two wings inside the pivot's block would see each other, so at least one lies outside it.
    // Taking that one as the first wing loses no pattern.
    if (!wing1->Sees(*pivot) || wing1->block == pivot->block) return false;
    return std::ranges::any_of(wings, [&](const SudokuNode* wing2) {
      return !wing2->Sees(*wing1) && HandleWing(*pivot, *wing1, *wing2);
    });
  });
}

bool PivotWingSolution::HandleWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                                   const SudokuNode& wingNode2) {
  // The handler reads Z from the third place, so an `IsWing` that finds a pattern must return all
  // three digits with Z last.
  const Digits xyz = IsWing(pivot, wingNode1, wingNode2);
  if (xyz.empty()) return false;
  const Digits z{xyz[2]};
  if (!Exclude(FindZIntersection(pivot, wingNode1, wingNode2), z)) return false;
  const Nodes pattern{&pivot, &wingNode1, &wingNode2};
  _chain.AddElicitCandidate(xyz);
  MarkElicit(pattern, xyz);
  MarkKey(pattern, z);
  return true;
}

XYWingSolution::XYWingSolution()
    : PivotWingSolution(SolutionType::XY_WING, GameText::SUDOKU_S_XY_WING) {}

Digits XYWingSolution::IsWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                              const SudokuNode& wingNode2) const {
  // `FindWing` has checked only that the first wing sees the pivot. With pivot {1, 2} and wings
  // {1, 3} and {2, 3}, a pivot of 1 makes the first wing 3, and a pivot of 2 makes the second wing
  // 3.
  if (!wingNode2.Sees(pivot)) return {};
  const Digits xyz = WingDigits(wingNode1, wingNode2);
  return !xyz.empty() && pivot.lstCandidate == Digits{xyz[0], xyz[1]} ? xyz : Digits();
}

Nodes XYWingSolution::FindZIntersection(const SudokuNode& pivot, const SudokuNode& wingNode1,
                                        const SudokuNode& wingNode2) const {
  return PeerIntersection(_rawSudoku, wingNode1, wingNode2, {&pivot, &wingNode1, &wingNode2});
}

XYZWingSolution::XYZWingSolution()
    : PivotWingSolution(SolutionType::XYZ_WING, GameText::SUDOKU_S_XYZ_WING) {}

Digits XYZWingSolution::IsWing(const SudokuNode& pivot, const SudokuNode& wingNode1,
                               const SudokuNode& wingNode2) const {
  // The second wing shares the pivot's block. The pivot may be Z itself here, which is a third
  // case beside the two wings.
  if (wingNode2.block != pivot.block) return {};
  const Digits xyz = WingDigits(wingNode1, wingNode2);
  return pivot.lstCandidate == xyz ? xyz : Digits();
}

Nodes XYZWingSolution::FindZIntersection(const SudokuNode& pivot, const SudokuNode& wingNode1,
                                         const SudokuNode& wingNode2) const {
  // The block is enough: the first wing lies outside it on a line with the pivot, and the second
  // is off that line. If the first wing is in the pivot's row, what remains is the block's two
  // other cells in that row.
  Nodes nodes = Except(_rawSudoku.GetBlockNodes(wingNode2.block), {&pivot, &wingNode2});
  std::erase_if(nodes, [&](const SudokuNode* node) { return !node->Sees(wingNode1); });
  return nodes;
}

}  // namespace cabinet::sudoku
