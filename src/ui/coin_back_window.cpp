/*
 * Adds the common background to a full-screen window and wires its back button.
 */
#include "ui/coin_back_window.h"

#include "UI/Common/UICoinBackModalBG.h"
#include "core/util/platform_tool.h"

namespace cabinet {

void CoinBackWindow::OnInit() {
  WindowExtend::OnInit();
  // Child 0 is drawn first, so the skin stays on top.
  _modalBG = ContentPane()->AddChildAt(UI::Common::UICoinBackModalBG::CreateInstance(), 0);
  _modalBG->SetSize(Size());
  _modalBG->Follow(tk::Relation::SIZE);
  _modalBG->imgBangs->SetHeight(PlatformTool::BangsHeight());
  _modalBG->btnBack->onClick.Add({this, &CoinBackWindow::OnCloseBtnClick});
}

}  // namespace cabinet
