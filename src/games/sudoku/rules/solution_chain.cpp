/*
 * Records what a solving step has to show and answers questions about it. The adders fill number
 * lists and per-cell tables; the queries look the same containers up and change nothing. Callers
 * that hold a `Unit` are routed by its kind to the matching block, row or column member. The three
 * tables of marks share one lookup, while `dicExcludeIndex` maps a cell to reason cells and can be
 * asked from both sides, by excluded cell or by reason.
 */
#include "games/sudoku/rules/solution_chain.h"

namespace cabinet::sudoku {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

bool Holds(const CellMarks& marks, int index, int candidate) {
  // `Find` leaves the table as it is, where `[]` would create an entry for a cell that was merely
  // asked about. Techniques test `dicExcludeCandidate.empty()`, so a stray entry would pass for a
  // result.
  const Digits* digits = marks.Find(index);
  return digits && digits->Contains(candidate);
}

void AddOnce(std::vector<int>& list, int value) {
  if (!Holds(list, value)) list.push_back(value);
}

}  // namespace

// Sets one of the three fields and leaves the other two, so calls with units of different kinds
// add up.
void SolutionChain::SetCheck(Unit unit) {
  switch (unit.kind) {
    case UnitKind::BLOCK: checkBlock = unit.number; break;
    case UnitKind::ROW: checkRow = unit.number; break;
    case UnitKind::COL: checkCol = unit.number; break;
  }
}

void SolutionChain::AddKeyUnit(Unit unit) {
  switch (unit.kind) {
    case UnitKind::BLOCK: return AddKeyBlock(unit.number);
    case UnitKind::ROW: return AddKeyRow(unit.number);
    case UnitKind::COL: return AddKeyCol(unit.number);
  }
}

void SolutionChain::AddKeyBlock(int block) { AddOnce(lstKeyBlock, block); }
void SolutionChain::AddKeyRow(int row) { AddOnce(lstKeyRow, row); }
void SolutionChain::AddKeyCol(int col) { AddOnce(lstKeyCol, col); }

void SolutionChain::AddExcludeIndex(int index, int reasonIndex) {
  // The first reason creates the cell's list, and from then on `IsExcludeNode` finds the cell by
  // its key alone.
  AddOnce(dicExcludeIndex[index], reasonIndex);
}

void SolutionChain::AddElicitCandidate(int index, int candidate) {
  dicElicitCandidate[index].Add(candidate);
}

void SolutionChain::AddExcludeCandidate(int index, int candidate) {
  dicExcludeCandidate[index].Add(candidate);
}

void SolutionChain::AddKeyCandidate(int index, int candidate) {
  dicKeyCandidate[index].Add(candidate);
}

bool SolutionChain::IsInCheck(int block, int row, int col) const {
  // A field still at 0 matches no real unit, since units are numbered from 1.
  return checkBlock == block || checkRow == row || checkCol == col;
}

bool SolutionChain::IsKeyArea(int block, int row, int col) const {
  return IsKeyBlock(block) || IsKeyRow(row) || IsKeyCol(col);
}

bool SolutionChain::IsKeyBlock(int block) const { return Holds(lstKeyBlock, block); }
bool SolutionChain::IsKeyRow(int row) const { return Holds(lstKeyRow, row); }
bool SolutionChain::IsKeyCol(int col) const { return Holds(lstKeyCol, col); }

bool SolutionChain::IsElicitCandidate(int index, int candidate) const {
  return Holds(dicElicitCandidate, index, candidate);
}

bool SolutionChain::IsExcludeCandidate(int index, int candidate) const {
  return Holds(dicExcludeCandidate, index, candidate);
}

bool SolutionChain::IsKeyCandidate(int index, int candidate) const {
  return Holds(dicKeyCandidate, index, candidate);
}

bool SolutionChain::IsExcludeNode(int index) const { return dicExcludeIndex.Contains(index); }

bool SolutionChain::IsElicitNode(int index) const {
  return std::ranges::any_of(dicExcludeIndex,
                             [&](const auto& entry) { return Holds(entry.second, index); });
}

}  // namespace cabinet::sudoku
