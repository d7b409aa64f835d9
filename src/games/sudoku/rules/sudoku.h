#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/sudoku/rules/digits.h"
#include "games/sudoku/rules/unit.h"

namespace cabinet::sudoku {

/// One cell. Its own operations check no rule: see `Sudoku` for those that do.
struct SudokuNode {
  SudokuNode(int index, int num, bool isRaw);

  void AddCandidate(int candidateNum) { lstCandidate.Add(candidateNum); }
  void RemoveCandidate(int candidateNum) { lstCandidate.Remove(candidateNum); }
  void ClearCandidate() { lstCandidate = {}; }

  bool IsEmpty() const { return num == 0; }
  /// Whether the cell is empty and has that pencil mark.
  bool Has(int candidate) const { return IsEmpty() && lstCandidate.Contains(candidate); }
  Unit UnitOf(UnitKind kind) const {
    return {kind, kind == UnitKind::BLOCK ? block : kind == UnitKind::ROW ? row : col};
  }
  bool Shares(UnitKind kind, const SudokuNode& other) const {
    return UnitOf(kind) == other.UnitOf(kind);
  }
  /// Whether the two share a block, row or column.
  bool Sees(const SudokuNode& other) const {
    return block == other.block || row == other.row || col == other.col;
  }
  bool operator==(const SudokuNode&) const = default;

  /// The pencil marks.
  Digits lstCandidate;
  /// 0 when empty.
  int num;
  /// A given.
  bool isRaw;
  int index, row, col, block;
};

/// Cells of one board, valid until that board is replaced or dropped.
using Nodes = std::vector<const SudokuNode*>;

enum class NodeRelation { NONE, SAME_NUM, SAME_ROW, SAME_COL, SAME_BLOCK };

/// The relation's bit in what `Sudoku::GetRelation` gives.
constexpr int RelationBit(NodeRelation relation) { return 1 << static_cast<int>(relation); }

/// The board: a value, whose copies share nothing. An edit that is refused gives false and changes
/// nothing. An index outside the board throws `std::out_of_range`.
class Sudoku {
 public:
  static constexpr int PLACE = 9;

  /// A board without cells.
  Sudoku() = default;
  explicit Sudoku(std::string_view sudokuCode) { SetSudokuCode(sudokuCode); }

  /// Starts afresh from 81 characters, row by row: "." for an empty cell, a digit for a given.
  /// Another length is logged and another character throws a `DataError`; neither changes the
  /// board.
  void SetSudokuCode(std::string_view sudokuCode);
  const std::string& sudokuCode() const { return _sudokuCode; }
  /// The digits now on the board, in the form of a code.
  std::string ToCode() const;

  SudokuNode& GetNode(int index) { return _lstNode.at(index); }
  const SudokuNode& GetNode(int index) const { return _lstNode.at(index); }
  const std::vector<SudokuNode>& GetNodes() const { return _lstNode; }
  /// A unit's cells in index order; none for a number outside 1 to 9.
  Nodes GetNodes(Unit unit) const;
  Nodes GetRowNodes(int row) const { return GetNodes({UnitKind::ROW, row}); }
  Nodes GetColNodes(int col) const { return GetNodes({UnitKind::COL, col}); }
  Nodes GetBlockNodes(int block) const { return GetNodes({UnitKind::BLOCK, block}); }
  /// The cell and the twenty that see it, in index order.
  Nodes GetRelationNodes(int index) const;

  /// Whether no other cell of the unit holds the digit. The cell's own content plays no part.
  bool CanFillInBlock(int index, int inputNum) const;
  bool CanFillInRow(int index, int inputNum) const;
  bool CanFillInCol(int index, int inputNum) const;
  bool CanFill(int index, int inputNum) const;
  /// Every digit that `CanFill` allows in an empty cell, ascending; none for a filled one.
  Digits GetFillable(int index) const;

  /// Places the digit, even against the rules, and drops the marks that it rules out.
  bool FillNum(int index, int inputNum);
  /// Drops the marks of filled cells, and those that `CanFill` does not allow.
  void AmendCandidate();
  bool CanClear(int index) const;
  bool ClearNode(int index);
  /// Empties every cell but the givens.
  void Reset();

  /// Sets a mark, even against the rules.
  bool FillCandidate(int index, int candidate);
  bool RemoveCandidate(int index, int candidate);
  bool HasCandidate(int index, int candidate) const { return GetNode(index).Has(candidate); }
  /// Replaces the marks by every digit that may still be placed.
  void AutoCandidate(int index);
  void AutoCandidate();

  /// Whether every cell holds a digit, right or wrong.
  bool IsFull() const;
  /// The order of marks plays no part.
  bool IsEqual(const Sudoku& compareSudoku) const;
  Sudoku Clone() const { return *this; }
  /// Nine less the copies of the digit on the board.
  int GetRemainNumCnt(int num) const;
  /// The copies of the digit that clash with nothing.
  int GetLegalNumCnt(int num) const;
  /// The `RelationBit`s that hold between two cells; none when either index is −1.
  int GetRelation(int index, int selectedIndex) const;

 private:
  bool CanFillIn(UnitKind kind, int index, int inputNum) const;
  bool CanEditCandidate(int index, std::string_view verb) const;

  std::string _sudokuCode;
  std::vector<SudokuNode> _lstNode;
};

}  // namespace cabinet::sudoku
