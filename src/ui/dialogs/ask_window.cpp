/*
 * Shows a question and turns each answer into an event followed by closing the window.
 */
#include "ui/dialogs/ask_window.h"

#include "UI/Common/UIAskWindow.h"

namespace cabinet {

AskWindow::AskWindow(std::string ubbContent) : _ubbContent(std::move(ubbContent)) { modal = true; }

void AskWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Common::UIAskWindow>();
  skin->txtContent->SetText(_ubbContent);
  skin->btnCancel->onClick.Add({this, &AskWindow::OnCloseBtnClick});
  skin->btnConfirm->onClick.Add({this, &AskWindow::OnConfirmClick});
}

void AskWindow::OnConfirmClick() {
  onConfirm();
  Close();
}

// `OnInit` binds the cancel button here too, so both ways out fire `onCancel`.
void AskWindow::OnCloseBtnClick() {
  onCancel();
  Close();
}

}  // namespace cabinet
