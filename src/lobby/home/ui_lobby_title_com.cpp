/*
 * Sizes the title bar's `imgBangs` for the platform and wires its back button.
 */
#include "lobby/home/ui_lobby_title_com.h"

#include "UI/Common/UIBtnBack.h"
#include "core/util/platform_tool.h"

namespace cabinet::UI::Lobby {

void UILobbyTitleCom::ConstructFromResource() {
  UILobbyTitleComBase::ConstructFromResource();
  imgBangs->SetHeight(PlatformTool::BangsHeight());
  // Reads `calleeBack` at the tap, so it can be set after construction.
  btnBack->onClick.Add({this, [this] { calleeBack(); }});
}

}  // namespace cabinet::UI::Lobby
