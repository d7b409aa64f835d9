#include "progress/play/game_window.h"

#include "ads/ad_labor.h"
#include "core/message.h"
#include "progress/game_play_monitor.h"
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

void GameWindow::OnBackMenuClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameStage();
}

void GameWindow::OnHomeClick() {
  WindowManager::CloseAllWindow();
  LobbyUtils::GoToLobby();
  AdLabor::ShowInterAd("scn_insert_game_exit");
}

void GameWindow::ReportReset() {
  GamePlayMonitor::ResetOnce();
  AdLabor::ShowResetInsert();
}

}  // namespace cabinet
