/*
 * Shows a message and sends its button and the frame's close button through handlers that end in
 * closing.
 */
#include "ui/dialogs/confirm_window.h"

#include "UI/Common/UIConfirmWindow.h"

namespace cabinet {

ConfirmWindow::ConfirmWindow(std::string ubbContent, Action confirmCallback)
    : _ubbContent(std::move(ubbContent)), _confirmCallback(std::move(confirmCallback)) {
  modal = true;
}

void ConfirmWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Common::UIConfirmWindow>();
  skin->txtContent->SetText(_ubbContent);
  skin->btnConfirm->onClick.Add({this, &ConfirmWindow::OnConfirmClick});
}

void ConfirmWindow::OnConfirmClick() {
  _confirmCallback();
  Close();
}

void ConfirmWindow::OnCloseBtnClick() {
  // `closeButton` is read at the click, so the opener may set it after constructing the window.
  if (closeButton == ConfirmClose::CONFIRMS) return OnConfirmClick();
  Close();
}

}  // namespace cabinet
