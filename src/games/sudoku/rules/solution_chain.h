#pragma once

#include <vector>

#include "games/sudoku/rules/digits.h"
#include "games/sudoku/rules/unit.h"
#include "platform/base/ordered_map.h"

namespace cabinet::sudoku {

/// Pencil marks by cell index.
using CellMarks = OrderedMap<int, Digits>;

/// The explanation of one solving step. Every list is a set that keeps the order of adding.
struct SolutionChain {
  void SetCheck(Unit unit);
  void AddKeyUnit(Unit unit);
  void AddKeyBlock(int block);
  void AddKeyRow(int row);
  void AddKeyCol(int col);
  void AddExcludeIndex(int index, int reasonIndex);
  void AddElicitCandidate(int candidate) { lstElicitCandidate.Add(candidate); }
  void AddElicitCandidate(const Digits& lstCandidate) { lstElicitCandidate.Add(lstCandidate); }
  void AddElicitCandidate(int index, int candidate);
  void AddExcludeCandidate(int index, int candidate);
  void AddKeyCandidate(int index, int candidate);

  bool IsInCheck(int block, int row, int col) const;
  bool IsKeyArea(int block, int row, int col) const;
  bool IsKeyBlock(int block) const;
  bool IsKeyRow(int row) const;
  bool IsKeyCol(int col) const;
  bool IsElicitCandidate(int index, int candidate) const;
  bool IsExcludeCandidate(int index, int candidate) const;
  bool IsKeyCandidate(int index, int candidate) const;
  bool IsExcludeNode(int index) const;
  /// Whether the cell's digit is a reason in `dicExcludeIndex`.
  bool IsElicitNode(int index) const;

  /// The cell that receives a digit, and that digit; −1 when the step places none.
  int elicitIndex = -1;
  int elicitNum = -1;
  /// The unit whose examination found the step; 0 for none.
  int checkBlock = 0;
  int checkRow = 0;
  int checkCol = 0;
  /// The units that carry the reasoning.
  std::vector<int> lstKeyBlock, lstKeyRow, lstKeyCol;
  /// For each cell that cannot take `elicitNum`, the cells whose digit rules it out.
  OrderedMap<int, std::vector<int>> dicExcludeIndex;
  /// The digits that the pattern is about.
  Digits lstElicitCandidate;
  /// The marks that form the pattern.
  CellMarks dicElicitCandidate;
  /// The marks that the step removes.
  CellMarks dicExcludeCandidate;
  /// The marks that carry the reasoning.
  CellMarks dicKeyCandidate;
};

}  // namespace cabinet::sudoku
