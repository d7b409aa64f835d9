/*
 * Names the newly opened game and, if the player wants it now, opens its mode screen and closes
 * the lobby and the dialog.
 */
#include "progress/dialogs/game_open_window.h"

#include "UI/Lobby/UIGameOpenFrame.h"
#include "i18n/game_text.h"
#include "platform/base/format.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet {

void GameOpenWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Lobby::UIGameOpenFrame>();
  skin->imgGame->ctrlGame->SetIndex(static_cast<int>(_gameName));
  skin->txtGame->SetText(Format(GameText::COMMON_19(), LobbyUtils::GetGameName(_gameName)));
  skin->btnPlayRightNow->onClick.Add({this, &GameOpenWindow::OnPlayClick});
  // Putting it off only closes the dialog and leaves the lobby open.
  skin->btnPlayNextTime->onClick.Add({this, &GameOpenWindow::Close});
}

void GameOpenWindow::OnPlayClick() {
  LobbyUtils::OpenGameMode(_gameName);
  WindowManager::Close(WindowId::LOBBY);
  Close();
}

}  // namespace cabinet
