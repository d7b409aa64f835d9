/*
 * Starts a mail to support, with a prepared subject and body, when the dialog's button is clicked.
 */
#include "ui/dialogs/contact_us_window.h"

#include "UI/Common/UIContactUsFrame.h"
#include "ads/third_config.h"
#include "i18n/game_text.h"
#include "ui/dialogs/support_links.h"

namespace cabinet {

void ContactUsWindow::OnInit() {
  WindowExtend::OnInit();
  Skin<UI::Common::UIContactUsFrame>()->btnContactUs->onClick.Add(
      {this, &ContactUsWindow::OnContactUsClick});
}

void ContactUsWindow::OnContactUsClick() {
  EmailTool::SendEmailCross(ThirdConfig::Load().supportAddress, EmailTool::EmailSubject(),
                            EmailTool::EmailBody(GameText::COMMON_15()));
  // Runs as soon as the call returns; its outcome is not looked at.
  Close();
}

}  // namespace cabinet
