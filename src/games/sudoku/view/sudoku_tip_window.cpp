/*
 * Shows one solver step as two views of the same list, the board before and after it. `RenderNode`
 * picks the board by `_executed` and takes the colours from the step's chain, so `ShowView` sets
 * the flag before it refreshes. `OnInit` adds what depends on the kind of step: a marker on the
 * cell to fill, or a legend, and exclusion lines. A naked single also gets a timer that moves a
 * second marker over the digits that rule the others out.
 */
#include "games/sudoku/view/sudoku_tip_window.h"

#include <glm/trigonometric.hpp>

#include "UI/Common/UIBtnCommon.h"
#include "UI/Common/UIBtnRound.h"
#include "UI/Sudoku/UIAniNumTips.h"
#include "UI/Sudoku/UICandidate.h"
#include "UI/Sudoku/UISudokuLine.h"
#include "UI/Sudoku/UISudokuNode.h"
#include "UI/Sudoku/UISudokuTipWindow.h"
#include "core/message.h"
#include "games/sudoku/rules/explanation.h"
#include "games/sudoku/rules/solver.h"
#include "games/sudoku/rules/techniques/singles.h"
#include "platform/toolkit/timers.h"

namespace cabinet::sudoku {
namespace {

using namespace UI::Sudoku;

// How long the marker rests on one cell.
constexpr float CYCLE_SECONDS = 2;

const char* AreaPage(const SolutionChain& chain, const SudokuNode& node) {
  // The checked area is tested first, so a cell that is in a key area as well shows as "check".
  if (chain.IsInCheck(node.block, node.row, node.col)) return "check";
  return chain.IsKeyArea(node.block, node.row, node.col) ? "layout" : "none";
}

const char* CellPage(const SolutionChain& chain, int index) {
  if (chain.IsExcludeNode(index)) return "exclude";
  return chain.IsElicitNode(index) ? "elicit" : "none";
}

/// Marks are small, so their cells are framed in their colour.
const char* RolePage(const SolutionChain& chain, int index) {
  if (chain.dicElicitCandidate.Contains(index)) return "pattern";
  if (chain.dicKeyCandidate.Contains(index)) return "key";
  return chain.dicExcludeCandidate.Contains(index) ? "loser" : "none";
}

const char* MarkPage(const SolutionChain& chain, int index, int digit) {
  // The order settles overlaps. The wing techniques mark their deciding digit both as elicit and
  // as key, and it is to show as key.
  if (chain.IsExcludeCandidate(index, digit)) return "exclude";
  if (chain.IsKeyCandidate(index, digit)) return "key";
  return chain.IsElicitCandidate(index, digit) ? "elicit" : "none";
}

}  // namespace

hint::Step SudokuTipWindow::SampleStep() {
  Sudoku board("6.5.193.88.2.73..11.3.86..4329857146786941532514632789251364897968725413437198..5");
  // An XY-wing is built from cells of two marks, so the marks must be there before the solver
  // looks.
  board.AutoCandidate();
  return Solver::TrySolve(board, SolutionType::XY_WING);
}

void SudokuTipWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = Skin<UISudokuTipWindow>();
  // The board view needs the skin's widgets, so it cannot be built before now. The whole panel is
  // guarded, and its buttons take no touch until the cells are made.
  _board.emplace(*_uiPanel->lstNode, *_uiPanel);
  _uiPanel->lstNode->SetTouchable(false);
  // Must be set before `ShowView` below, which makes the first cells.
  _uiPanel->lstNode->SetItemRenderer<UISudokuNode>({this, &SudokuTipWindow::RenderNode});
  _uiPanel->btnExecute->onClick.Add({this, &SudokuTipWindow::OnExecuteClick});
  _uiPanel->btnPreStep->onClick.Add({this, [this] { ShowView(false); }});

  const SolutionChain& chain = _solution->chain();
  _uiPanel->txtName->SetText(_solution->solutionName());
  // A step either fills a cell, which gets the marker, or only strikes marks, which need the
  // legend instead.
  if (_solution->canElicitNum()) {
    _board->AddMarker(chain.elicitIndex, "blue");
  } else {
    _uiPanel->ctrlLegend->SetPage(ExplainObservation(*_solution).empty() ? "full" : "brief");
    _uiPanel->ctrlKey->SetPage(chain.dicKeyCandidate.empty() ? "none" : "some");
  }
  if (IsIntuitive(*_solution)) DrawExclusionLines();
  ShowView(false);
}

void SudokuTipWindow::OnDispose() {
  Message::Send(MsgType::SUDOKU_TIP_CLOSE, _solution->chain().elicitIndex);
  WindowExtend::OnDispose();
}

void SudokuTipWindow::OnExecuteClick() {
  // One button does both: the first click shows the board after the step, the next closes the
  // window. Going back a view makes it show the result again.
  if (_executed) return Close();
  ShowView(true);
}

void SudokuTipWindow::ShowView(bool executed) {
  _executed = executed;
  _board->Refresh();
  _uiPanel->ctrlView->SetPage(executed ? "after" : "before");
  _uiPanel->btnPreStep->SetVisible(executed);
  _uiPanel->txtTips->SetText(executed ? ExplainConclusion(*_solution)
                                      : ExplainObservation(*_solution));
  const bool isNakedSingle = _solution->solutionType() == SolutionType::NAKED_SINGLE;
  if (!executed && isNakedSingle && IsIntuitive(*_solution)) StartCycle();
}

void SudokuTipWindow::RenderNode(int index, UISudokuNode* item) const {
  const Sudoku& board = _executed ? _solution->solvedSudoku() : _solution->rawSudoku();
  const SolutionChain& chain = _solution->chain();
  item->ShowCell(board, index);
  item->ctrlRelate->SetPage(AreaPage(chain, board.GetNode(index)));
  item->ctrlTips->SetPage(CellPage(chain, index));
  item->ctrlRole->SetPage(RolePage(chain, index));
  // Digits come from the board on show, so a mark that the step struck is coloured in the view
  // before it and has no mark to colour in the view after it.
  for (int digit : board.GetNode(index).lstCandidate) {
    item->Mark(digit).ctrlTip->SetPage(MarkPage(chain, index, digit));
  }
}

void SudokuTipWindow::StartCycle() {
  const int target = _solution->chain().elicitIndex;
  for (const SudokuNode* node : _solution->rawSudoku().GetRelationNodes(target)) {
    // The first cell found for a digit is kept, so that the marker visits a digit once a round.
    if (node->IsEmpty() || _dicTipNodes.Contains(node->num)) continue;
    _dicTipNodes[node->num] = node->index;
  }
  // Coming back from the other view runs this again, and the marker is then reused.
  if (!_numTips) _numTips = _board->AddMarker(target, "red");
  // From 0 the first tick tries digit 1. It is called directly because the timer's own first call
  // comes only after the interval.
  _cycleDigit = 0;
  OnCycleTick();
  tk::Timers::inst().Add(CYCLE_SECONDS, tk::Timers::FOREVER, {this, &SudokuTipWindow::OnCycleTick});
}

void SudokuTipWindow::OnCycleTick() {
  // A naked single sees every digit but its own, so this ends within two turns.
  do {
    // Counts 1 to 9 and round again: 9 gives 9 % 9 + 1 = 1. If the cell's own digit is 5, which no
    // cell in the map holds, 4 is followed by 6.
    _cycleDigit = _cycleDigit % Sudoku::PLACE + 1;
  } while (!_dicTipNodes.Contains(_cycleDigit));
  _numTips->SetPosition(_board->CellPosition(_dicTipNodes[_cycleDigit]));
}

void SudokuTipWindow::DrawExclusionLines() {
  for (const auto& [excluded, reasons] : _solution->chain().dicExcludeIndex) {
    for (int reason : reasons) {
      // Both ends are measured from cell corners. The difference is the same between centres, so
      // only the start needs the half-edge shift below.
      const Vec2 from = _board->CellPosition(reason);
      const Vec2 way = _board->CellPosition(excluded) - from;
      UISudokuLine* line = _uiPanel->gLines->AddChild(UISudokuLine::CreateInstance());
      line->SetHeight(glm::length(way));
      line->SetPosition(from + SudokuDefine::NODE_EDGE / 2.f);
      // The line is stretched by its height, so a way straight down needs no turn. For a cell two
      // columns to the right the way is (130, 0), which gives a length of 130 and an angle of −90
      // degrees.
      line->SetRotation(glm::degrees(std::atan2(-way.x, way.y)));
    }
  }
}

}  // namespace cabinet::sudoku
