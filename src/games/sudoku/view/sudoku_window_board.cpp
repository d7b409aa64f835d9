/*
 * Draws the Sudoku window's board and digit pad, and turns taps into edits of `_sudoku`. An edit
 * changes the model first and then goes through `SaveQueue`, which pushes the position on
 * `_editQueue`, saves the game and redraws. Undo and redo go the other way: they copy an entry of
 * the queue back into `_sudoku` and redraw. The selection lives in the list widget, where a
 * negative index means none, so the digit and clear handlers test it first.
 */
#include "games/sudoku/rules/sudoku_model.h"
#include "games/sudoku/sudoku_assets.h"
#include "games/sudoku/view/sudoku_skin.h"
#include "games/sudoku/view/sudoku_window.h"
#include "progress/game.h"

namespace cabinet::sudoku {
namespace {

using namespace UI::Sudoku;

// A relation can carry several bits. SAME_NUM wins over the others, which share "layout"; zero
// gives "none".
const char* RelationPage(int relation) {
  if (relation & RelationBit(NodeRelation::SAME_NUM)) return "num";
  return relation ? "layout" : "none";
}

}  // namespace

void SudokuWindow::Refresh() {
  _board->Refresh();
  _uiPanel->lstInputNum->SetItemCount(Sudoku::PLACE);
  const int cell = Selected();
  // The test of `cell` comes first in both lines, so the model is never asked about cell -1.
  _uiPanel->btnNote->SetEnabled(cell >= 0 && _sudoku.GetNode(cell).IsEmpty());
  _uiPanel->btnClear->SetEnabled(cell >= 0 && _sudoku.CanClear(cell));
}

void SudokuWindow::RenderNode(int index, UISudokuNode* item) const {
  item->ShowCell(_sudoku, index);
  item->ctrlRelate->SetPage(RelationPage(_sudoku.GetRelation(index, Selected())));
  item->imgStop->SetVisible(_isPaused);
  // Without a guide this leaves the item's enabled state alone. Once the board is complete, the
  // guide no longer holds any cell back.
  if (_proxyGuide) item->SetEnabled(_isComplete || _proxyGuide->IsEnabled(_sudoku.GetNode(index)));
}

void SudokuWindow::RenderInputNum(int index, UIInputNum* item) const {
  // Items count from 0 and digits from 1: item 0 is digit 1.
  const int digit = index + 1;
  const bool isMarking = _uiPanel->btnNote->IsSelected();
  item->ctrlMode->SetPage(isMarking ? "mark" : "digit");
  item->txtNum->SetText(std::to_string(digit));
  item->txtRemain->SetText(std::to_string(_sudoku.GetRemainNumCnt(digit)));
  item->txtRemain->SetVisible(false);

  if (Selected() < 0) return item->SetEnabled(false);
  const SudokuNode& node = _sudoku.GetNode(Selected());
  // A mark needs an empty cell. A digit may also replace one that the player placed, but not a
  // given, and its legal count has to be below `PLACE`.
  item->SetEnabled(isMarking ? node.IsEmpty()
                             : !node.isRaw && _sudoku.GetLegalNumCnt(digit) < Sudoku::PLACE);
}

int SudokuWindow::Selected() const { return _frmPlay->lstNode->SelectedIndex(); }

void SudokuWindow::OnNodeClick() {
  SoundTool::inst().PlaySoundEffect(SudokuAssets::inst().GetAudio(SudokuSound::CLICK_NODE));
  Refresh();
}

void SudokuWindow::OnInputNumClick(int index) {
  if (Selected() < 0) return;
  _uiPanel->lstInputNum->ChildAt<UIInputNum>(index)->tDown->Play();
  if (_uiPanel->btnNote->IsSelected()) {
    ToggleMark(Selected(), index + 1);
  } else {
    PlaceDigit(Selected(), index + 1);
  }
}

void SudokuWindow::ToggleMark(int cell, int digit) {
  const bool isChanged = _sudoku.HasCandidate(cell, digit) ? _sudoku.RemoveCandidate(cell, digit)
                                                           : _sudoku.FillCandidate(cell, digit);
  // A refused change pushes nothing, so undo gets no step without effect.
  if (!isChanged) return;
  SoundTool::inst().PlaySoundEffect(SudokuAssets::inst().GetAudio(SudokuSound::INPUT_CANDIDATE));
  SaveQueue();
}

// A clashing digit stays on the board and is saved like a fitting one; `fits` only chooses the
// sounds. `CheckComplete` comes last, so the final position is pushed and saved before a win
// removes the play record.
void SudokuWindow::PlaceDigit(int cell, int digit) {
  if (!_sudoku.FillNum(cell, digit)) return;
  const bool fits = _sudoku.CanFill(cell, digit);
  SoundTool::inst().PlaySoundEffect(fits ? SudokuSound::INPUT_NUM : SudokuSound::INPUT_ERROR);
  CheckIndexArea(cell, fits);
  SaveQueue();
  CheckComplete();
}

void SudokuWindow::OnClearClick() {
  // `ClearNode` is tried only with a selection, and its refusal ends here without a sound or a
  // queue entry.
  if (Selected() < 0 || !_sudoku.ClearNode(Selected())) return;
  SoundTool::inst().PlaySoundEffect(SudokuSound::CLEAR_TIP);
  SaveQueue();
}

void SudokuWindow::OnReplayClick() {
  Game::ShowAskWindow(GameText::SUDOKU_2(), {this, &SudokuWindow::Restart});
}

void SudokuWindow::Restart() {
  // Goes first, because `Reset` ends in a new save.
  SudokuModel::inst().RmovePlayRecord(_level, _stage);
  // The fresh board is saved with the restarts made before this one; the next save counts it.
  Reset(true);
  ++_resetCount;
  ReportReset();
}

void SudokuWindow::Reset(bool checkGuide) {
  if (_proxyGuide) {
    _proxyGuide->Reset();
    // The selected cell may lie in a unit that is locked again.
    _frmPlay->lstNode->SetSelectedIndex(-1);
  }
  _useTipsCnt = 0;
  _sudoku.Reset();
  // The emptied queue gets the reset board as its first entry, which is then the earliest position
  // that undo can reach.
  _editQueue = {};
  SaveQueue(checkGuide);
  ShowTime();
}

void SudokuWindow::SaveQueue(bool checkGuide) {
  _editQueue.Push(_sudoku);
  if (checkGuide && _proxyGuide) _proxyGuide->Guide(_sudoku);
  SaveGame();
  Refresh();
}

void SudokuWindow::OnUndoClick() {
  if (_editQueue.Undo()) ShowQueueEntry();
}

void SudokuWindow::OnRedoClick() {
  if (_editQueue.Redo()) ShowQueueEntry();
}

void SudokuWindow::ShowQueueEntry() {
  // Takes a clone, so that later edits don't reach the entry in the queue.
  _sudoku = _editQueue.Current().Clone();
  Refresh();
}

void SudokuWindow::OnMarkClick() {
  const auto fillMarks = [this] {
    _sudoku.AutoCandidate();
    // If the marks were all there already, the board equals the current entry and no duplicate is
    // pushed.
    if (!_sudoku.IsEqual(_editQueue.Current())) SaveQueue();
  };
  Game::ShowAskWindow(GameText::SUDOKU_3(), {this, fillMarks});
}

}  // namespace cabinet::sudoku
