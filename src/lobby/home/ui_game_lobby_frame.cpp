/*
 * Switches the lobby's pages on LB_CHANGE_STATE and handles the back key, listening from
 * construction until disposal. The page index is the number of the LobbyState, so the order of
 * that enum has to match the pages in the skin.
 */
#include "lobby/home/ui_game_lobby_frame.h"

#include "core/message.h"
#include "lobby/home/lobby_define.h"
#include "platform/host/clock.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Lobby {

void UIGameLobbyFrame::ConstructFromResource() {
  UIGameLobbyFrameBase::ConstructFromResource();
  ctrlState->SetIndex(LobbyTypeManager::GetLobbyFrameStateIndex());
  host::Screen::inst().targetFrameRate = GlobalData::FRAME_RATE;
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &UIGameLobbyFrame::OnBackMenuClick});
  Message::AddListener(MsgType::LB_CHANGE_STATE, {this, &UIGameLobbyFrame::OnChangeState});
}

void UIGameLobbyFrame::OnDispose() {
  Message::RemoveListeners(this);
  host::Screen::inst().targetFrameRate = GlobalData::FRAME_RATE;
  UIGameLobbyFrameBase::OnDispose();
}

void UIGameLobbyFrame::OnChangeState(LobbyState state) {
  ctrlState->SetIndex(static_cast<int>(state));
}

void UIGameLobbyFrame::OnBackMenuClick() {
  // While the stage list is open a press is not even remembered, so it cannot count as the first
  // of two.
  if (WindowManager::IsOpened(WindowId::LB_GAME_STAGE)) return;
  const double now = host::Clock::inst().RealTime();
  // Presses at 10.0 and 10.2 seconds quit; with the second at 10.4 it only becomes the new first
  // press.
  if (now - _backIvt < CLOSE_IVT) host::Process::inst().Quit();
  _backIvt = now;
}

}  // namespace cabinet::UI::Lobby
