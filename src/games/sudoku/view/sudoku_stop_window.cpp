/*
 * Closes itself on the continue button, and as it is disposed sends the message on which
 * `SudokuWindow` lifts its pause.
 */
#include "games/sudoku/view/sudoku_stop_window.h"

#include "UI/Common/UIBtnIconText.h"
#include "UI/Sudoku/UISudokuStopWindow.h"
#include "core/message.h"

namespace cabinet::sudoku {

void SudokuStopWindow::OnInit() {
  WindowExtend::OnInit();
  Skin<UI::Sudoku::UISudokuStopWindow>()->btnContinue->onClick.Add({this, &WindowExtend::Close});
}

void SudokuStopWindow::OnDispose() {
  Message::Send(MsgType::SUDOKU_CONTINUE);
  WindowExtend::OnDispose();
}

}  // namespace cabinet::sudoku
