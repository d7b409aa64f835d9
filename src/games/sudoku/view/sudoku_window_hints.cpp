/*
 * Gives hints: `FindHint` judges the board against the answer, and its result selects one of the
 * `Offer` overloads. A found step is applied at once, while the other kinds ask the player first.
 * Each overload receives the same `pay` action and decides when to run it. Markers on cells are
 * removed through the shared wait `StayBusy`.
 */
#include "games/sudoku/sudoku_assets.h"
#include "games/sudoku/view/sudoku_skin.h"
#include "games/sudoku/view/sudoku_window.h"
#include "platform/base/random.h"
#include "progress/game.h"
#include "ui/window_manager.h"

namespace cabinet::sudoku {
namespace {

constexpr float MARKER_SECONDS = 2;

}  // namespace

void SudokuWindow::OnTipClick(const Action& successCallee) {
  const Action pay(this, [this, successCallee] {
    ++_useTipsCnt;
    successCallee();
  });
  // The type held by the variant picks the overload, so a new kind of hint needs its own `Offer`
  // to compile.
  std::visit([&](const auto& found) { Offer(found, pay); }, FindHint(_sudoku, _lstAnswer));
}

void SudokuWindow::Offer(const hint::Mistakes& mistakes, const Action& pay) {
  const auto accept = [this, mistakes, pay] {
    // Returns before anything is cleared, so `pay` runs first and the mistakes go when the markers
    // do.
    ClearMistakes(mistakes);
    pay();
  };
  // Like the other questions, closing it costs nothing and changes nothing.
  Game::ShowConfirmWindow(GameText::SUDOKU_4(), {this, accept}, ConfirmClose::DISMISSES);
}

void SudokuWindow::Offer(const hint::MissingMarks& missing, const Action& pay) {
  const auto accept = [this, missing, pay] {
    pay();
    // The cells share one `SaveQueue`, so a single undo takes back all their marks.
    for (int cell : missing.cells) _sudoku.AutoCandidate(cell);
    SaveQueue();
  };
  Game::ShowAskWindow(GameText::SUDOKU_5(), {this, accept});
}

// The board already holds the step's result when the window opens; the check for a win is left to
// `OnTipClose`.
void SudokuWindow::Offer(const hint::Step& step, const Action& pay) {
  pay();
  if (step->canElicitNum()) _frmPlay->lstNode->SetSelectedIndex(step->chain().elicitIndex);
  _sudoku = step->solvedSudoku().Clone();
  SaveQueue();
  WindowManager::Open(WindowId::SUDOKU_TIP, step);
}

void SudokuWindow::Offer(const hint::Stuck& stuck, const Action& pay) {
  const auto accept = [this, stuck, pay] {
    pay();
    Reveal(Instance<Random>().Pick(stuck.emptyCells));
  };
  Game::ShowAskWindow(GameText::SUDOKU_6(), {this, accept});
}

void SudokuWindow::ClearMistakes(const hint::Mistakes& mistakes) {
  for (const auto& [cell, marks] : mistakes.wrongMarks) {
    // A cell without a widget only misses the animation; its wrong marks still leave the model
    // below.
    if (!_board->Cell(cell)) continue;
    for (int mark : marks) _board->Cell(cell)->Mark(mark).tError->Play();
  }
  // Runs after the markers' 2 seconds, on its own copy of `mistakes`, and saves once, so that one
  // undo restores everything.
  const auto clear = [this, mistakes] {
    for (int cell : mistakes.wrongDigits) _sudoku.ClearNode(cell);
    for (const auto& [cell, marks] : mistakes.wrongMarks) {
      for (int mark : marks) _sudoku.GetNode(cell).RemoveCandidate(mark);
    }
    SoundTool::inst().PlaySoundEffect(SudokuSound::CLEAR_TIP);
    SaveQueue();
  };
  ShowMarkers(mistakes.wrongDigits, {this, clear});
}

void SudokuWindow::Reveal(int cell) {
  _frmPlay->lstNode->SetSelectedIndex(cell);
  // Takes the same path as a digit from the pad, so the sound, the queue and the check for a win
  // all apply.
  PlaceDigit(cell, _lstAnswer[cell]);
  ShowMarkers({cell}, {});
}

void SudokuWindow::ShowMarkers(const std::vector<int>& cells, Action then) {
  for (int cell : cells) _lstNumTips.push_back(_board->AddMarker(cell, "red"));
  const auto removeMarkers = [this, then] {
    // The list is emptied before the loop, so each marker is disposed once even when two waits
    // overlap.
    for (tk::Widget* marker : std::exchange(_lstNumTips, {})) marker->Dispose();
    then();
  };
  StayBusy(MARKER_SECONDS, {this, removeMarkers});
}

void SudokuWindow::OnTipClose(int elicitIndex) {
  // -1 means there is no cell to check. After a win the unit wave is skipped, as the whole board
  // has its own.
  if (!CheckComplete() && elicitIndex != -1) CheckIndexArea(elicitIndex, true);
}

}  // namespace cabinet::sudoku
