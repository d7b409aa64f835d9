/*
 * Shows the game of the last stage played and, on OK, closes and joins that stage; the other
 * button only closes.
 */
#include "progress/dialogs/continue_game_window.h"

#include "UI/Lobby/UIContinueGameFrame.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {

void ContinueGameWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Lobby::UIContinueGameFrame>();
  if (const auto stage = LobbyModel::inst().FindLastPlay()) {
    skin->imgGame->ctrlGame->SetIndex(static_cast<int>(stage->name));
  }
  skin->btnOK->onClick.Add({this, &ContinueGameWindow::OnOkClick});
  skin->btnNah->onClick.Add({this, &ContinueGameWindow::Close});
}

void ContinueGameWindow::OnOkClick() {
  Close();
  // Looked up afresh; if there is no such stage, the click has done no more than close the dialog.
  if (const auto stage = LobbyModel::inst().FindLastPlay()) {
    LobbyUtils::JoinGame(stage->num, stage->mode, stage->name);
  }
}

}  // namespace cabinet
