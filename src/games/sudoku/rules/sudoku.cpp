/*
 * Holds a board's cells and carries out edits on them. `SetSudokuCode` builds the cells; later
 * edits change digits and marks in place, after turning down givens and requests that would change
 * nothing. Rule checks look along a cell's block, row and column: `CanFill` asks about one digit,
 * while `GetFillable` collects all that remain and is the basis of both `AmendCandidate` and
 * `AutoCandidate`. These read the digits as they stand, so a new digit has to be written before
 * the marks are amended.
 */
#include "games/sudoku/rules/sudoku.h"

#include "games/sudoku/rules/sudoku_tool.h"
#include "platform/base/data_error.h"
#include "platform/base/log.h"

namespace cabinet::sudoku {

// Row, column and block are worked out once from the index and then stored. Index 33 gives row 33
// / 9 + 1 = 4, column 33 % 9 + 1 = 7 and block 3 + 2 + 1 = 6.
SudokuNode::SudokuNode(int index, int num, bool isRaw)
    : num(num),
      isRaw(isRaw),
      index(index),
      row(SudokuTool::GetNodeRow(index)),
      col(SudokuTool::GetNodeCol(index)),
      block(SudokuTool::GetNodeBlock(index)) {}

void Sudoku::SetSudokuCode(std::string_view sudokuCode) {
  if (sudokuCode.size() != CELL_COUNT) {
    Log::Error("@Sudoku error sudoku code,beacause of the code length!");
    return;
  }
  // Both checks come before the first assignment, so a refused code leaves the old code and cells
  // in place.
  Require(sudokuCode.find_first_not_of(".0123456789") == sudokuCode.npos,
          "a sudoku code holds only dots and digits");
  _sudokuCode = sudokuCode;
  _lstNode.clear();
  for (int index = 0; index < CELL_COUNT; ++index) {
    const bool isRaw = _sudokuCode[index] != '.';
    _lstNode.emplace_back(index, isRaw ? _sudokuCode[index] - '0' : 0, isRaw);
  }
}

std::string Sudoku::ToCode() const {
  std::string code;
  for (const SudokuNode& node : _lstNode) {
    // The player's digits come out just like givens, so a board built from this text treats them
    // all as raw.
    code += node.IsEmpty() ? '.' : static_cast<char>('0' + node.num);
  }
  return code;
}

Nodes Sudoku::GetNodes(Unit unit) const {
  if (unit.number < 1 || unit.number > PLACE) return {};
  Nodes nodes(PLACE);
  for (int i = 0; i < PLACE; ++i) nodes[i] = &GetNode(unit.Cell(i));
  return nodes;
}

Nodes Sudoku::GetRelationNodes(int index) const {
  const SudokuNode& center = GetNode(index);
  Nodes nodes;
  for (const SudokuNode& node : _lstNode) {
    if (node.Sees(center)) nodes.push_back(&node);
  }
  return nodes;
}

bool Sudoku::CanFillIn(UnitKind kind, int index, int inputNum) const {
  const Unit unit = GetNode(index).UnitOf(kind);
  for (int i = 0; i < PLACE; ++i) {
    const int other = unit.Cell(i);
    // Skipping the cell itself lets `GetLegalNumCnt` ask about a digit that is already placed,
    // which would otherwise clash with itself.
    if (_lstNode[other].num == inputNum && other != index) return false;
  }
  return true;
}

bool Sudoku::CanFillInBlock(int index, int inputNum) const {
  return CanFillIn(UnitKind::BLOCK, index, inputNum);
}

bool Sudoku::CanFillInRow(int index, int inputNum) const {
  return CanFillIn(UnitKind::ROW, index, inputNum);
}

bool Sudoku::CanFillInCol(int index, int inputNum) const {
  return CanFillIn(UnitKind::COL, index, inputNum);
}

bool Sudoku::CanFill(int index, int inputNum) const {
  return CanFillInBlock(index, inputNum) && CanFillInRow(index, inputNum) &&
         CanFillInCol(index, inputNum);
}

Digits Sudoku::GetFillable(int index) const {
  const SudokuNode& node = GetNode(index);
  if (!node.IsEmpty()) return {};
  // Bit n stands for digit n. If the cells in view hold 1, 4 and 9, `taken` is 2 + 16 + 512 = 530,
  // and 2, 3, 5, 6, 7 and 8 remain. Cells that lie in two of the units are read twice, which the
  // OR makes harmless.
  unsigned taken = 0;
  for (UnitKind kind : UNIT_KINDS) {
    const Unit unit = node.UnitOf(kind);
    for (int i = 0; i < PLACE; ++i) {
      const int num = _lstNode[unit.Cell(i)].num;
      taken |= IsDigit(num) ? 1u << num : 0;
    }
  }
  Digits fillable;
  for (int digit : DIGITS) {
    if (!(taken >> digit & 1)) fillable.Add(digit);
  }
  return fillable;
}

bool Sudoku::FillNum(int index, int inputNum) {
  SudokuNode& node = GetNode(index);
  if (node.isRaw) {
    Log::Warning("@Sudoku raw node can not fill num!");
    return false;
  }
  if (node.num == inputNum) return false;
  node.num = inputNum;
  // Has to follow the assignment: the filled cell then has no fillable digit and loses its marks,
  // and the cells that see it lose this digit.
  AmendCandidate();
  return true;
}

// Marks can only shrink here, because the old ones are intersected with what is fillable. One that
// the player took away does not come back.
void Sudoku::AmendCandidate() {
  for (SudokuNode& node : _lstNode) {
    if (node.lstCandidate.empty()) continue;
    node.lstCandidate = node.lstCandidate.SharedWith(GetFillable(node.index));
  }
}

bool Sudoku::CanClear(int index) const {
  const SudokuNode& node = GetNode(index);
  return !node.isRaw && (!node.IsEmpty() || !node.lstCandidate.empty());
}

// Marks that the digit had ruled out in other cells are not restored.
bool Sudoku::ClearNode(int index) {
  if (!CanClear(index)) return false;
  GetNode(index).num = 0;
  GetNode(index).ClearCandidate();
  return true;
}

void Sudoku::Reset() {
  for (const SudokuNode& node : _lstNode) ClearNode(node.index);
}

bool Sudoku::CanEditCandidate(int index, std::string_view verb) const {
  const SudokuNode& node = GetNode(index);
  if (!node.isRaw && node.IsEmpty()) return true;
  Log::Warning("@Sudoku {} node can not {} candidate!", node.isRaw ? "raw" : "num", verb);
  return false;
}

bool Sudoku::FillCandidate(int index, int candidate) {
  // The cell is checked first, so a given or filled cell is logged, while a mark that is already
  // there is refused silently.
  if (!CanEditCandidate(index, "fill") || HasCandidate(index, candidate)) return false;
  GetNode(index).AddCandidate(candidate);
  return true;
}

bool Sudoku::RemoveCandidate(int index, int candidate) {
  if (!CanEditCandidate(index, "remove") || !HasCandidate(index, candidate)) return false;
  GetNode(index).RemoveCandidate(candidate);
  return true;
}

void Sudoku::AutoCandidate(int index) { GetNode(index).lstCandidate = GetFillable(index); }

void Sudoku::AutoCandidate() {
  for (const SudokuNode& node : _lstNode) AutoCandidate(node.index);
}

bool Sudoku::IsFull() const { return std::ranges::none_of(_lstNode, &SudokuNode::IsEmpty); }

bool Sudoku::IsEqual(const Sudoku& compareSudoku) const {
  // The starting codes count too: boards with the same digits differ if one has as a given what
  // the other has as a player's entry.
  return _sudokuCode == compareSudoku._sudokuCode && _lstNode == compareSudoku._lstNode;
}

int Sudoku::GetRemainNumCnt(int num) const {
  // Wrongly placed copies count as well, so ten copies of a digit give −1.
  return PLACE - static_cast<int>(std::ranges::count(_lstNode, num, &SudokuNode::num));
}

int Sudoku::GetLegalNumCnt(int num) const {
  return static_cast<int>(std::ranges::count_if(_lstNode, [&](const SudokuNode& node) {
    // Two equal digits in one row rule each other out, so neither is counted.
    return node.num == num && CanFill(node.index, num);
  }));
}

int Sudoku::GetRelation(int index, int selectedIndex) const {
  // Answers before `GetNode`, which would throw for −1.
  if (index == -1 || selectedIndex == -1) return 0;
  const SudokuNode& a = GetNode(index);
  const SudokuNode& b = GetNode(selectedIndex);
  int bits = 0;
  if (!a.IsEmpty() && a.num == b.num) bits |= RelationBit(NodeRelation::SAME_NUM);
  if (a.row == b.row) bits |= RelationBit(NodeRelation::SAME_ROW);
  if (a.col == b.col) bits |= RelationBit(NodeRelation::SAME_COL);
  if (a.block == b.block) bits |= RelationBit(NodeRelation::SAME_BLOCK);
  // Two empty cells in the same row and block give 4 + 16 = 20. Empty cells never count as having
  // the same number.
  return bits;
}

}  // namespace cabinet::sudoku
