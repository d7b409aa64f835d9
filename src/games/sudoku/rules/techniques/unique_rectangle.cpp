/*
 * Finds rectangles in which two corners are marked with just the same two digits, and removes
 * marks that would let the other two corners complete the swappable pattern. Find supplies the two
 * exact corners, FindUnique adds the facing ones, and CheckUnique picks the type by comparing
 * their marks with the pair. A type method first excludes marks and then calls Accept, which sets
 * the name, the type and the elicited marks. Without an exclusion the search goes on.
 */
#include "games/sudoku/rules/techniques/unique_rectangle.h"

#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {

bool UniqueSolution::Find() {
  const Nodes bivalue = WithMarkCount(_rawSudoku, 2);
  return AnyTwo(DIGITS, [&](int a, int b) {
    // These cells have two marks, so holding both a and b means holding nothing else.
    const Nodes exact = Holding(Holding(bivalue, a), b);
    return AnyTwo(exact, [&](auto* first, auto* second) { return FindUnique(*first, *second); });
  });
}

bool UniqueSolution::FindUnique(const SudokuNode& testNode1, const SudokuNode& testNode2) {
  const UnitKind line = testNode1.row == testNode2.row ? UnitKind::ROW : UnitKind::COL;
  if (!testNode1.Shares(line, testNode2)) return false;
  const auto [a, b] = std::ranges::minmax(testNode1.lstCandidate);
  const Nodes side1 = _rawSudoku.GetNodes(testNode1.UnitOf(Across(line)));
  const Nodes side2 = _rawSudoku.GetNodes(testNode2.UnitOf(Across(line)));

  std::vector<Rectangle> found;
  // The same position on both sides gives two cells on one parallel line. For tests in row 1 at
  // columns 2 and 5, i = 3 gives the cells of row 4 in those columns.
  for (int i = 0; i < Sudoku::PLACE; ++i) {
    if (side1[i] == &testNode1) continue;
    Rectangle rectangle{{&testNode1, &testNode2}, {side1[i], side2[i]}, {a, b}};
    if (CheckValidPair(rectangle)) found.push_back(std::move(rectangle));
  }
  // Two or more fitting rectangles are ambiguous here, and none of them is tried.
  return found.size() == 1 && CheckUnique(found[0]);
}

bool UniqueSolution::CheckValidPair(const Rectangle& rectangle) {
  const auto held = [&](int i) {
    return rectangle.checks[i]->lstCandidate.SharedWith(rectangle.pair).size();
  };
  // Three of the four possible marks mean that one corner holds both digits and the other at least
  // one.
  return held(0) + held(1) >= 3;
}

bool UniqueSolution::CheckUnique(const Rectangle& rectangle) {
  const auto& [tests, checks, pair] = rectangle;
  // Over four blocks the two digits could not be swapped, so nothing follows from them.
  const Digits blocks{tests[0]->block, tests[1]->block, checks[0]->block, checks[1]->block};
  if (blocks.size() != 2) return false;

  const Digits& marks1 = checks[0]->lstCandidate;
  const Digits& marks2 = checks[1]->lstCandidate;
  // Four corners with just the pair leave no further mark to reason from. Beyond this, types 1 to
  // 3 need both digits in both facing corners, while type 4 is also tried when one digit is absent
  // from one of them.
  if (marks1 == pair && marks2 == pair) return false;
  if (pair.IsWithin(marks1) && pair.IsWithin(marks2)) {
    if (marks1 == pair) return FindUniqueType1(rectangle, *checks[0], *checks[1]);
    if (marks2 == pair) return FindUniqueType1(rectangle, *checks[1], *checks[0]);
    if (FindUniqueType23(rectangle)) return true;
  }
  return FindUniqueType4(rectangle);
}

bool UniqueSolution::Accept(UniqueType type, const Rectangle& rectangle, const Nodes& corners) {
  const Name names[] = {
      GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_1, GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_2,
      GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_3, GameText::SUDOKU_S_UNIQUE_RECTANGLE_TYPE_4};
  _uniqueType = type;
  // TYPE_1 has the value 1 and takes the first name, so TYPE_NONE must not be passed in.
  _name = names[static_cast<int>(type) - 1];
  _chain.AddElicitCandidate(rectangle.pair);
  MarkElicit(rectangle.tests, rectangle.pair);
  MarkElicit(corners, rectangle.pair);
  return true;
}

bool UniqueSolution::FindUniqueType1(const Rectangle& rectangle, const SudokuNode& exact,
                                     const SudokuNode& other) {
  return Exclude({&other}, rectangle.pair) && Accept(UniqueType::TYPE_1, rectangle, {&exact});
}

bool UniqueSolution::FindUniqueType23(const Rectangle& rectangle) {
  const Nodes& checks = rectangle.checks;
  Digits extra;
  for (const SudokuNode* check : checks) extra.Add(check->lstCandidate.Without(rectangle.pair));

  // A single extra digit must land in one of the two corners, so their common units lose it
  // elsewhere. Several extra digits need a subset with other cells of the unit.
  const bool isType2 = extra.size() == 1;
  for (Unit unit : CommonUnits(checks)) {
    if (isType2) {
      if (ExcludeInUnit(unit, checks, extra)) MarkKey(checks, extra);
    } else if (CheckSubsets(unit, extra, checks, 2)) {
      _chain.AddKeyUnit(unit);
    }
  }
  return !_chain.dicExcludeCandidate.empty() &&
         Accept(isType2 ? UniqueType::TYPE_2 : UniqueType::TYPE_3, rectangle, checks);
}

// Tries the digits as they are and then with up to two more, within the size limit. Extra marks 3
// and 8 are tried first as 38, then as 138, then as 1238.
bool UniqueSolution::CheckSubsets(Unit unit, const Digits& lstKeyCandidate, const Nodes& checks,
                                  int additions) {
  if (lstKeyCandidate.size() > Subsets::MAX_SIZE) return false;
  const auto subsets = FindSubsets(unit, lstKeyCandidate, checks);
  if (subsets && HandleSubsets(*subsets)) return true;
  return additions > 0 && AnyDigit([&](int digit) {
           return !lstKeyCandidate.Contains(digit) &&
                  CheckSubsets(unit, lstKeyCandidate.With(digit), checks, additions - 1);
         });
}

std::optional<Subsets> UniqueSolution::FindSubsets(Unit unit, const Digits& lstTestCandidate,
                                                   const Nodes& checks) const {
  Subsets subsets{false, {}, lstTestCandidate};
  Digits covered;
  for (const SudokuNode* node : Except(_rawSudoku.GetNodes(unit), checks)) {
    const Digits held = node->lstCandidate.SharedWith(lstTestCandidate);
    covered.Add(held);
    // A cell with one of the digits is no member, but it still counts towards covered. A cell with
    // two or more must have no other marks, or the whole set is given up.
    if (held.size() < 2) continue;
    if (held != node->lstCandidate) return std::nullopt;
    subsets.nodes.push_back(node);
  }
  // The two corners act as one cell, so the set needs one cell fewer than it has digits: for 38,
  // one other cell marked just 38.
  if (covered != lstTestCandidate || std::ssize(subsets.nodes) != lstTestCandidate.size() - 1) {
    return std::nullopt;
  }
  subsets.nodes.insert(subsets.nodes.end(), checks.begin(), checks.end());
  return subsets;
}

bool UniqueSolution::HandleSubsets(const Subsets& subsets) {
  bool any = false;
  for (Unit unit : CommonUnits(subsets.nodes)) {
    // The |= runs Exclude for every common unit, even after one has already removed a mark.
    any |= Exclude(Except(_rawSudoku.GetNodes(unit), subsets.nodes), subsets.lstCandidate);
  }
  if (any) MarkKey(subsets.nodes, subsets.lstCandidate);
  return any;
}

bool UniqueSolution::FindUniqueType4(const Rectangle& rectangle) {
  const Nodes& checks = rectangle.checks;
  const Digits& pair = rectangle.pair;
  for (Unit unit : CommonUnits(checks)) {
    const bool isFirstLocked = CanLockedCandidate(unit, checks, pair[0]);
    // Exactly one digit of the pair must be confined to the two corners. For the pair 3 and 8 with
    // 3 confined, one corner takes the 3, and an 8 in the other would complete the pattern. So
    // locked is 3, and 8 goes from both.
    if (isFirstLocked == CanLockedCandidate(unit, checks, pair[1])) continue;
    const int locked = pair[isFirstLocked ? 0 : 1];
    const int other = pair[isFirstLocked ? 1 : 0];
    const auto fits = [&](auto* check) { return _rawSudoku.CanFill(check->index, other); };
    if (!std::ranges::all_of(checks, fits) || !Exclude(checks, {other})) continue;
    Accept(UniqueType::TYPE_4, rectangle, {});
    MarkElicit(checks, {locked});
    _chain.AddKeyUnit(unit);
    return true;
  }
  return false;
}

bool UniqueSolution::CanLockedCandidate(Unit unit, const Nodes& checks, int candidate) const {
  // The lists are compared in order, so checks must stand in the order in which the unit lists its
  // cells.
  return Holding(_rawSudoku.GetNodes(unit), candidate) == checks;
}

}  // namespace cabinet::sudoku
