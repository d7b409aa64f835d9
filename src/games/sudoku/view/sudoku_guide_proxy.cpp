/*
 * Runs the tutorial as steps that only go forward until `Reset`. `Guide` compares the board's
 * complete units with the current step, and `SetStep` changes the open units, the mask and the
 * text pages together before it redraws. The step is not stored here but read back from the play
 * frame's controller.
 */
#include "games/sudoku/view/sudoku_guide_proxy.h"

#include "UI/Sudoku/UISudokuGuideFrame.h"
#include "UI/Sudoku/UISudokuPlayFrame.h"
#include "UI/Sudoku/UISudokuWindow.h"
#include "games/sudoku/rules/sudoku_tool.h"
#include "platform/base/log.h"

namespace cabinet::sudoku {
namespace {

using enum UnitKind;
using namespace SudokuTool;

std::vector<Unit> UnitsOfStep(int step) {
  switch (step) {
    case 1: return {{BLOCK, 1}};
    case 2: return {{ROW, 1}};
    case 3: return {{COL, 1}};
    case 4: return {{BLOCK, 5}, {ROW, 4}, {COL, 4}};
    case 5: return {{BLOCK, 1}, {BLOCK, 2}, {BLOCK, 3}};
    // Step 6 keeps the units of step 5 open and adds blocks 4 and 7.
    default: return {{BLOCK, 1}, {BLOCK, 2}, {BLOCK, 3}, {BLOCK, 4}, {BLOCK, 7}};
  }
}

}  // namespace

SudokuGuideProxy::SudokuGuideProxy(UI::Sudoku::UISudokuWindow& panel, int stage, Action refresh)
    : _uiPanel(panel), _frmPlay(*panel.frmPlay), _stage(stage), _refresh(std::move(refresh)) {
  _frmPlay.frmGuide->lstGuideNode->SetItemCount(CELL_COUNT);
}

void SudokuGuideProxy::Reset() {
  _frmPlay.ctrlTip->SetIndex(0);
  _frmPlay.frmGuide->ctrlTip->SetIndex(0);
  ClearTouchArea();
}

void SudokuGuideProxy::Guide(const Sudoku& sudoku) {
  if (_stage == 1) return GuideLevel1(sudoku);
  if (_stage == 2) return GuideLevel2(sudoku);
  Log::Warning("un handle Level Guide!");
}

bool SudokuGuideProxy::IsEnabled(const SudokuNode& node) const {
  // One open unit that contains the cell is enough. With no units the answer is false, which is
  // how `Reset` locks the board.
  return std::ranges::any_of(_lstEnableUnit, [&](Unit u) { return node.UnitOf(u.kind) == u; });
}

void SudokuGuideProxy::GuideLevel1(const Sudoku& sudoku) {
  if (!IsBlockFullHouse(sudoku, 1)) {
    if (Step() == 0) SetStep(1);
    return;
  }
  // The first unit that is not complete decides: with block 1 and row 1 full but column 1 not, the
  // next step is 3.
  const int next = !IsRowFullHouse(sudoku, 1) ? 2 : !IsColFullHouse(sudoku, 1) ? 3 : 4;
  // A step that was reached is not replayed, and step 4 is passed over when block 5 is already
  // full.
  if (Step() >= next || (next == 4 && IsBlockFullHouse(sudoku, 5))) return;

  // The step changes only when the transition ends. Touches stay off until then, so that no entry
  // can bring a second call that still sees the old step.
  _uiPanel.SetTouchable(false);
  const std::array leaving{_frmPlay.tG1, _frmPlay.tG2, _frmPlay.tG3};
  // `next` is 2 to 4 here, so 2 plays `tG1` back and 4 plays `tG3`.
  leaving[next - 2]->PlayReverse({this, [this, next] {
                                    // The selected cell may lie outside the units that the next
                                    // step opens.
                                    _frmPlay.lstNode->SetSelectedIndex(-1);
                                    _uiPanel.SetTouchable(true);
                                    SetStep(next);
                                  }});
}

void SudokuGuideProxy::GuideLevel2(const Sudoku& sudoku) {
  // The last blocks open even when they are complete: a resumed game may have them wrong.
  const int next = IsBlockFullHouse(sudoku, 2) && IsBlockFullHouse(sudoku, 3) ? 6 : 5;
  if (Step() < next) SetStep(next);
}

int SudokuGuideProxy::Step() const { return _frmPlay.ctrlTip->Index(); }

void SudokuGuideProxy::SetStep(int step) {
  _lstEnableUnit = UnitsOfStep(step);
  UI::Sudoku::UISudokuGuideFrame& guide = *_frmPlay.frmGuide;
  // Steps count from 1 and masks from 0, so `step` must be 1 to 6.
  const std::array masks{guide.mask1, guide.mask2, guide.mask3,
                         guide.mask4, guide.mask5, guide.mask6};
  guide.SetMask(masks[step - 1], true);
  guide.ctrlTip->SetIndex(step);
  _frmPlay.ctrlTip->SetIndex(step);
  // Comes last, so that the redraw meets the new units and pages.
  _refresh();
}

}  // namespace cabinet::sudoku
