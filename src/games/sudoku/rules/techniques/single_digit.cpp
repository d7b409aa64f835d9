/*
 * Looks for a digit whose conjugate pairs interlock, so that it can be cleared from cells outside
 * the pattern. The Find methods generate pairs in rows, columns or blocks and hand them to a
 * check, and the search stops at the first pattern that removes a mark. Three of the techniques
 * turn two pairs into a Link and leave the removal to HandleLink. Elicited marks and key units go
 * into _chain only once something has been excluded.
 */
#include "games/sudoku/rules/techniques/single_digit.h"

namespace cabinet::sudoku {
namespace {

/// Tries every two parallel pairs: in the rows for each digit, then in the columns.
bool AnyParallelPairs(const Sudoku& sudoku, auto test) {
  return AnyOfEach(LINE_KINDS, DIGITS, [&](UnitKind line, int digit) {
    return AnyTwo(ConjugatePairs(sudoku, line, digit),
                  [&](auto first, auto second) { return test(line, first, second, digit); });
  });
}

/// Whether two parallel pairs stand on the same two lines across.
bool IsRectangle(UnitKind line, ConjugatePair first, ConjugatePair second) {
  // Ends are compared by position, which works because a pair keeps the order of its unit: row
  // pairs at columns 3 and 7 match only pairs at 3 and 7.
  return first[0]->Shares(Across(line), *second[0]) && first[1]->Shares(Across(line), *second[1]);
}

}  // namespace

XWingSolution::XWingSolution() : ISolution(SolutionType::X_WING, GameText::SUDOKU_S_X_WING) {}

bool XWingSolution::Find() {
  return AnyParallelPairs(_rawSudoku, [&](auto... args) { return CheckOutRect(args...); });
}

bool XWingSolution::CheckOutRect(UnitKind line, ConjugatePair first, ConjugatePair second,
                                 int candidate) {
  if (!IsRectangle(line, first, second)) return false;
  const Nodes corners{first[0], first[1], second[0], second[1]};
  // The first pair's corners name both crossing lines, as the second pair stands on the same two.
  // Either line may lose marks, so the test below looks at the chain and not at one Exclude.
  for (const SudokuNode* corner : first) {
    Exclude(Except(_rawSudoku.GetNodes(corner->UnitOf(Across(line))), corners), {candidate});
  }
  if (_chain.dicExcludeCandidate.empty()) return false;
  _chain.AddElicitCandidate(candidate);
  _chain.AddKeyUnit(first[0]->UnitOf(line));
  _chain.AddKeyUnit(second[0]->UnitOf(line));
  MarkElicit(corners, {candidate});
  return true;
}

// Each pair puts the digit in its head or its tail. The heads see each other, so they cannot both
// take it, and at least one tail does. False means that no mark went and the caller should try the
// next pairs.
bool LinkedPairsSolution::HandleLink(const Link& link, int candidate, Unit key1, Unit key2) {
  const Nodes pattern{link.head1, link.head2, link.tail1, link.tail2};
  if (!Exclude(PeerIntersection(_rawSudoku, *link.tail1, *link.tail2, pattern), {candidate})) {
    return false;
  }
  _chain.AddElicitCandidate(candidate);
  _chain.AddKeyUnit(key1);
  _chain.AddKeyUnit(key2);
  MarkElicit(pattern, {candidate});
  return true;
}

auto LinkedPairsSolution::FindLink(ConjugatePair first, ConjugatePair second,
                                   bool (*joins)(const SudokuNode&, const SudokuNode&))
    -> std::optional<Link> {
  // Since 1 - i is the other end of a pair, choosing the heads fixes the tails. Heads or tails
  // that are one and the same cell end the search, because such pairs share a cell instead of
  // being linked.
  for (int i : {0, 1}) {
    for (int j : {0, 1}) {
      const Link link{first[i], second[j], first[1 - i], second[1 - j]};
      if (link.head1 == link.head2 || link.tail1 == link.tail2) return std::nullopt;
      if (joins(*link.head1, *link.head2)) return link;
    }
  }
  return std::nullopt;
}

SkyscraperSolution::SkyscraperSolution()
    : LinkedPairsSolution(SolutionType::SKYSCRAPER, GameText::SUDOKU_S_SKYSCRAPER) {}

bool SkyscraperSolution::Find() {
  return AnyParallelPairs(_rawSudoku, [&](auto... args) { return CheckSkyscraper(args...); });
}

bool SkyscraperSolution::CheckSkyscraper(UnitKind line, ConjugatePair first, ConjugatePair second,
                                         int candidate) {
  const auto isAligned = [&](int end) { return first[end]->Shares(Across(line), *second[end]); };
  // Just one end may line up: two would make a rectangle, and none would leave no base. Row pairs
  // at columns 2 and 5 and at columns 2 and 6 align at end 0, so the base is 0 and the tails stand
  // in columns 5 and 6.
  if (isAligned(0) == isAligned(1)) return false;
  const int base = isAligned(0) ? 0 : 1;
  const int roof = 1 - base;
  return HandleLink({first[base], second[base], first[roof], second[roof]}, candidate,
                    first[base]->UnitOf(line), second[base]->UnitOf(line));
}

StringKiteSolution::StringKiteSolution()
    : LinkedPairsSolution(SolutionType::STRING_KITE, GameText::SUDOKU_S_STRING_KITE_2) {}

bool StringKiteSolution::Find() {
  return AnyDigit([&](int digit) { return FindStringKite(digit); });
}

bool StringKiteSolution::FindStringKite(int candidate) {
  return AnyOfEach(ConjugatePairs(_rawSudoku, UnitKind::ROW, candidate),
                   ConjugatePairs(_rawSudoku, UnitKind::COL, candidate),
                   [&](auto row, auto col) { return CheckStringKite(row, col, candidate); });
}

bool StringKiteSolution::CheckStringKite(ConjugatePair rowPair, ConjugatePair colPair,
                                         int candidate) {
  // The row pair must come first, because the key units below take head1's row and head2's column.
  const auto link = FindLink(rowPair, colPair, [](auto& a, auto& b) { return a.block == b.block; });
  return link && HandleLink(*link, candidate, link->head1->UnitOf(UnitKind::ROW),
                            link->head2->UnitOf(UnitKind::COL));
}

TurbotFishSolution::TurbotFishSolution()
    : LinkedPairsSolution(SolutionType::TURBOT_FISH, GameText::SUDOKU_S_TURBOT_FISH) {}

bool TurbotFishSolution::Find() {
  return AnyDigit([&](int digit) { return FindTurbotFish(digit); });
}

bool TurbotFishSolution::FindTurbotFish(int candidate) {
  std::vector<ConjugatePair> linePairs;
  for (UnitKind line : LINE_KINDS) {
    std::ranges::copy(SpanningBlocks(ConjugatePairs(_rawSudoku, line, candidate)),
                      std::back_inserter(linePairs));
  }
  return AnyOfEach(ConjugatePairs(_rawSudoku, UnitKind::BLOCK, candidate), linePairs,
                   [&](auto block, auto line) { return CheckTurbotFish(block, line, candidate); });
}

bool TurbotFishSolution::CheckTurbotFish(ConjugatePair blockPair, ConjugatePair linePair,
                                         int candidate) {
  const auto link = FindLink(blockPair, linePair,
                             [](auto& a, auto& b) { return a.row == b.row || a.col == b.col; });
  if (!link) return false;
  const UnitKind line = link->head1->row == link->head2->row ? UnitKind::COL : UnitKind::ROW;
  return HandleLink(*link, candidate, link->head1->UnitOf(UnitKind::BLOCK),
                    link->head2->UnitOf(line));
}

EmptyRectangleSolution::EmptyRectangleSolution()
    : ISolution(SolutionType::EMPTY_RECTANGLE, GameText::SUDOKU_S_EMPTY_RECTANGLE) {}

bool EmptyRectangleSolution::Find() {
  return AnyOfEach(LINE_KINDS, DIGITS, [&](UnitKind line, int digit) {
    // The two cells play different parts, so both turns are tried: the first one's crossing line
    // runs through the box, and the second one's holds the target. As the cells lie in two blocks,
    // the target falls outside the box.
    for (const auto& [p, q] : SpanningBlocks(ConjugatePairs(_rawSudoku, line, digit))) {
      if (CheckRect(line, *p, *q, digit) || CheckRect(line, *q, *p, digit)) return true;
    }
    return false;
  });
}

bool EmptyRectangleSolution::CheckRect(UnitKind line, const SudokuNode& firstNode,
                                       const SudokuNode& secondNode, int candidate) {
  const Nodes stem = _rawSudoku.GetNodes(firstNode.UnitOf(Across(line)));
  // Cells 0, 3 and 6 of a line lie one in each of the three blocks that it crosses.
  for (const SudokuNode* entry : {stem[0], stem[3], stem[6]}) {
    if (entry->block == firstNode.block) continue;
    const Nodes box = Holding(_rawSudoku.GetBlockNodes(entry->block), candidate);
    const Nodes arm = Except(box, stem);
    const auto isInLine = [&](const SudokuNode* node) { return node->Shares(line, *arm[0]); };
    // An empty arm would pass all_of, and arm[0] is read below, so it has to be caught first.
    if (arm.empty() || !std::ranges::all_of(arm, isInLine)) continue;

    // Take a row pair at columns 2 and 8, and a box that has the digit only in column 2 and row 5.
    // If the pair's cell in column 8 does not take the digit, the one in column 2 does, and the
    // box must place it in row 5. Either way the cell at row 5, column 8 loses it. Unit numbers
    // start at 1 and positions at 0, so column 8 gives Cell(7).
    const int target = arm[0]->UnitOf(line).Cell(secondNode.UnitOf(Across(line)).number - 1);
    if (!Exclude({&_rawSudoku.GetNode(target)}, {candidate})) continue;
    MarkElicit({&firstNode, &secondNode}, {candidate});
    MarkKey(box, {candidate});
    return true;
  }
  return false;
}

}  // namespace cabinet::sudoku
