/*
 * Filters cells by their marks and finds the units and digit pairs that the techniques build on.
 * The filters take their list by value and erase from that copy, so the caller's list stays as it
 * was. ConjugatePairs rests on Holding, and PeerIntersection on Except. The results point at the
 * board's own cells, so the board must outlive them.
 */
#include "games/sudoku/rules/techniques/patterns.h"

namespace cabinet::sudoku {

Nodes Holding(Nodes nodes, int candidate) {
  std::erase_if(nodes, [&](const SudokuNode* node) { return !node->Has(candidate); });
  return nodes;
}

Nodes Except(Nodes nodes, const Nodes& leftOut) {
  std::erase_if(nodes, [&](const SudokuNode* node) { return std::ranges::count(leftOut, node); });
  return nodes;
}

Nodes WithMarkCount(const Sudoku& sudoku, int count) {
  Nodes nodes;
  for (const SudokuNode& node : sudoku.GetNodes()) {
    if (node.IsEmpty() && node.lstCandidate.size() == count) nodes.push_back(&node);
  }
  return nodes;
}

std::vector<Unit> CommonUnits(const Nodes& nodes) {
  if (nodes.empty()) return {};
  std::vector<Unit> units;
  for (UnitKind kind : UNIT_KINDS) {
    // Comparing with the first cell is enough, since cells that share a unit with it share that
    // unit with one another.
    const auto shares = [&](const SudokuNode* node) { return node->Shares(kind, *nodes[0]); };
    if (std::ranges::all_of(nodes, shares)) units.push_back(nodes[0]->UnitOf(kind));
  }
  return units;
}

std::vector<ConjugatePair> ConjugatePairs(const Sudoku& sudoku, UnitKind kind, int candidate) {
  std::vector<ConjugatePair> pairs;
  for (int number = 1; number <= Sudoku::PLACE; ++number) {
    const Nodes places = Holding(sudoku.GetNodes({kind, number}), candidate);
    if (places.size() == 2) pairs.push_back({places[0], places[1]});
  }
  return pairs;
}

std::vector<ConjugatePair> SpanningBlocks(std::vector<ConjugatePair> pairs) {
  std::erase_if(pairs, [](const ConjugatePair& pair) { return pair[0]->block == pair[1]->block; });
  return pairs;
}

Nodes PeerIntersection(const Sudoku& sudoku, const SudokuNode& p, const SudokuNode& q,
                       const Nodes& pattern) {
  Nodes result;
  for (UnitKind kind : UNIT_KINDS) {
    for (const SudokuNode* node : sudoku.GetNodes(p.UnitOf(kind))) {
      // A cell of p's block that also lies in p's row or column is met twice, and the count keeps
      // it from being listed again.
      if (node->Sees(q) && !std::ranges::count(result, node)) result.push_back(node);
    }
  }
  return Except(std::move(result), pattern);
}

}  // namespace cabinet::sudoku
