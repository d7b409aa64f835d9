/*
 * Gives play windows their shared ways out: the back key leads to the stage list, the home button
 * to the lobby.
 */
#include "progress/play/game_window.h"

#include "ads/ad_labor.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "progress/game_play_monitor.h"
#include "progress/goto_manager.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet {

GameWindow::GameWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void GameWindow::OnInit() {
  WindowExtend::OnInit();
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &GameWindow::OnBackMenuClick});
}

void GameWindow::OnBackMenuClick() { GotoManager::GotoSelectStage(); }

void GameWindow::LeaveUnplayableLevel() {
  TimeManager::CallLater([] { GotoManager::GotoSelectStage(); }, this);
}

void GameWindow::OnHomeClick() {
  // Closing comes first, because the lobby window opened by the next call would otherwise be
  // closed as well.
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
  AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_EXIT);
}

void GameWindow::ReportReset() {
  GamePlayMonitor::ResetOnce();
  AdLabor::ShowResetInsert();
}

}  // namespace cabinet
