/*
 * Hosts the stage pages of the selected game and keeps the title and GameSltInfo in step with the
 * page shown. The page holder reports a mode's index to OnModeSelected, and going back reopens the
 * mode window at that mode.
 */
#include "progress/select/game_stage_window.h"

#include "UI/Lobby/UIGameStageFrame.h"
#include "core/message.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet::UI::Lobby {

GameStageWindow::GameStageWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void GameStageWindow::OnInit() {
  WindowExtend::OnInit();
  _frmGameStage = Skin<UIGameStageFrame>();
  _frmGameStage->comTitle->calleeBack = {this, &GameStageWindow::GoBack};
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, &GameStageWindow::OnBackMenuClick});

  const GameBrief& brief = LobbyModel::inst().GetGameBrief(GameSltInfo::inst().name);
  // The holder may call OnModeSelected before this returns, so _frmGameStage must be set by now.
  _frmGameStage->holderStages->InitLevels(static_cast<int>(brief.arrInfos.size()),
                                          {this, &GameStageWindow::OnModeSelected});
}

void GameStageWindow::OnModeSelected(int index) {
  // Must precede the title, as GetModeName is given no mode.
  GameSltInfo::inst().mode = static_cast<GameMode>(index);
  _frmGameStage->comTitle->lblTitle->SetText(LobbyUtils::GetModeName());
}

void GameStageWindow::OnBackMenuClick() {
  if (isTopWindow()) GoBack();
}

void GameStageWindow::GoBack() {
  Close();
  LobbyUtils::OpenGameMode(GameSltInfo::inst().name, GameSltInfo::inst().mode);
  Message::Send(MsgType::LB_PLAY_GAME_FADE_IN);
}

}  // namespace cabinet::UI::Lobby
