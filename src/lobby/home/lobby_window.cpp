/*
 * Makes the lobby a modal full-screen window and ties it to the message bus: a card's fade-out
 * message blocks its content, and each showing is announced.
 */
#include "lobby/home/lobby_window.h"

#include "core/message.h"

namespace cabinet {

LobbyWindow::LobbyWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void LobbyWindow::OnInit() {
  WindowExtend::OnInit();
  Message::AddListener(MsgType::LB_PLAY_GAME_FADE_OUT,
                       {this, [this] { ContentPane()->SetTouchable(false); }});
}

void LobbyWindow::OnShown() {
  WindowExtend::OnShown();
  Message::Send(MsgType::LOBBY_SHOW);
}

}  // namespace cabinet
