/*
 * Subscribes the cover to scene progress; the handler here ignores it, and subclasses can override
 * it.
 */
#include "lobby/home/game_scene_portal_window.h"

#include "core/message.h"

namespace cabinet::UI::Lobby {

void GameScenePortalWindow::OnInit() {
  WindowExtend::OnInit();
  Message::AddListener(MsgType::LB_SCENE_PROGRESS, {this, &GameScenePortalWindow::OnSceneProgress});
}

}  // namespace cabinet::UI::Lobby
