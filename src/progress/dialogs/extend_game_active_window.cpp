/*
 * Offers another game and starts it at its first stage not yet passed, or carries on with the
 * selected game when the player declines. Declining leads to the next stage, to the next mode, to
 * the offer to unlock that mode, or back to the mode screen, depending on what has been passed and
 * unlocked. Both answers are reported to analytics, under names that tell a companion from a
 * different game.
 */
#include "progress/dialogs/extend_game_active_window.h"

#include "UI/Lobby/UIExtendGameActiveFrame.h"
#include "ads/game_analytics.h"
#include "i18n/game_text.h"
#include "platform/base/format.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

void JoinNextStage() {
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinNextStage();
}

void BackToGameMode() {
  WindowManager::CloseAllWindow();
  LobbyUtils::OpenGameMode(GameSltInfo::inst().name, GameSltInfo::inst().mode);
}

void TryEnterNextLevel() {
  auto& lobby = LobbyModel::inst();
  // A copy, so the decisions below rest on the stage just played even if the selection changes on
  // the way.
  const GameSltInfo stage = GameSltInfo::inst();
  // With 19 of 20 stages passed the mode goes on; with 20 the next mode is considered.
  if (lobby.GetPassStageNum(stage.name, stage.mode) < lobby.GetLevelInfo().stageNum) {
    return JoinNextStage();
  }
  if (!lobby.HasNextMode(stage.mode)) return BackToGameMode();

  const GameMode next = NextMode(stage.mode);
  // One unlocked stage is enough to start the next mode at stage 1.
  if (lobby.GetUnlockCount(stage.name, next) >= 1) {
    WindowManager::CloseAllWindow();
    return LobbyUtils::JoinGame(1, next);
  }
  // The back key dismisses the offer without a callback, so a screen has to stay beneath it.
  BackToGameMode();
  // The second action is empty because the mode screen is already open for a player who refuses.
  WindowManager::Open(WindowId::LB_GAME_MODE_UNLOCK, stage.name, next, Action(&JoinNextStage),
                      Action());
}

}  // namespace

ExtendGameActiveWindow::ExtendGameActiveWindow(GameName extendGameName, bool isExtend)
    : _extendGameName(extendGameName), _isExtend(isExtend) {
  modal = true;
}

void ExtendGameActiveWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = Skin<UI::Lobby::UIExtendGameActiveFrame>();
  const auto name = _isExtend ? GameText::COMMON_13() : LobbyUtils::GetGameName(_extendGameName);
  skin->imgGame->ctrlGame->SetIndex(static_cast<int>(_extendGameName));
  skin->ctrlIsExtend->SetIndex(_isExtend ? 1 : 0);
  skin->txtGameName->SetText(Format(GameText::COMMON_12(), name));
  skin->btnPlayRightNow->onClick.Add({this, &ExtendGameActiveWindow::OnPlayClick});
  // Putting the offer off runs the same path as the close button.
  skin->btnPlayNextTime->onClick.Add({this, &ExtendGameActiveWindow::OnCloseBtnClick});
}

void ExtendGameActiveWindow::OnPlayClick() {
  WindowManager::CloseAllWindow();
  const GameSltInfo stage = LobbyUtils::GetFirstNotPassLevel(_extendGameName);
  LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
  GameAnalytics::inst().CollectUIEvent(_isExtend ? "newExpansion" : "newGame");
}

void ExtendGameActiveWindow::OnCloseBtnClick() {
  TryEnterNextLevel();
  GameAnalytics::inst().CollectUIEvent(_isExtend ? "oldBase" : "oldGame");
}

}  // namespace cabinet
