/*
 * Unlocks a whole game, for good with coins or as a trial with a rewarded video. The game's brief,
 * read at construction, supplies the name, level and price shown. Coins pass through a balance
 * check and a confirmation, the video through its reward, and both meet in Unlock, which saves the
 * new state, reports it and closes with the success callback.
 */
#include "progress/dialogs/game_unlock_window.h"

#include "UI/Lobby/UIGameUnlockFrame.h"
#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "i18n/game_text.h"
#include "platform/base/format.h"
#include "progress/char_model.h"
#include "progress/game.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

// Only a game in the LOCK state is shown as locked. For the others the page depends on whether the
// mode, stage or finish window is open, as opposed to the lobby alone.
const char* FramePage(GameName game) {
  if (LobbyModel::inst().GetUnlockState(game) == UnlockState::LOCK) return "LOCKED";
  const bool isInGame = WindowManager::IsOpened(WindowId::LB_GAME_MODE) ||
                        WindowManager::IsOpened(WindowId::LB_GAME_STAGE) ||
                        WindowManager::IsOpened(WindowId::FINISH);
  return isInGame ? "TRIAL_IN_GAME" : "TRIAL_IN_LOBBY";
}

}  // namespace

GameUnlockWindow::GameUnlockWindow(GameName gameName, Action unlockSuccessCallback,
                                   Action unlockFailCallback)
    : _brief(LobbyModel::inst().GetGameBrief(gameName)),
      _unlockSuccessCallback(std::move(unlockSuccessCallback)),
      _unlockFailCallback(std::move(unlockFailCallback)) {
  modal = true;
}

void GameUnlockWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = _frmGameUnlock = Skin<UI::Lobby::UIGameUnlockFrame>();
  skin->imgGame->ctrlGame->SetIndex(static_cast<int>(_brief.name));
  skin->txtGameName->SetText(LobbyUtils::GetGameName(_brief.name));
  skin->txtUnlockLevel->SetText(Format(GameText::COMMON_17(), _brief.unlockLevel));
  skin->btnCoinUnlock->txtCoinCount->SetText(std::to_string(_brief.unlockCoin));
  skin->ctrlFrameState->SetPage(FramePage(_brief.name));
  RefreshVideoBtn();

  skin->btnCoinUnlock->onClick.Add({this, &GameUnlockWindow::OnCoinUnlockClick});
  // A game on trial is entered without a change to its unlock state, so nothing is saved or
  // reported.
  skin->btnTry->onClick.Add({this, [this] { CloseWith(_unlockSuccessCallback); }});
  skin->btnFreeUnlock->onClick.Add({this, &GameUnlockWindow::OnFreeUnlockClick});
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, {this, &GameUnlockWindow::RefreshVideoBtn});
  // Only the topmost window answers the back key, and it closes here without running a callback.
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, [this] {
                                                    if (isTopWindow()) Close();
                                                  }});
}

// Runs once when the window is built and again whenever the video state changes, so the button
// follows the supply of videos.
void GameUnlockWindow::RefreshVideoBtn() {
  _frmGameUnlock->btnFreeUnlock->SetEnabled(
      ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_UNLOCK));
}

void GameUnlockWindow::OnCoinUnlockClick() {
  // A player short of coins goes to the purchase window, and this dialog stays open behind it.
  if (CharModel::inst().gold() < _brief.unlockCoin) return WindowManager::Open(WindowId::PURCHASE);
  Game::ShowAskWindow(
      Format(GameText::COMMON_18(), _brief.unlockCoin, LobbyUtils::GetGameName(_brief.name)),
      {this, &GameUnlockWindow::UnlockWithCoins});
}

// Reached only through the confirmation, after the balance was checked.
void GameUnlockWindow::UnlockWithCoins() {
  CharModel::inst().UseGold(_brief.unlockCoin);
  GameAnalytics::inst().SendUseGoldEvent(UseGoldType::UGT_UNLOCK_STAGE, _brief.unlockCoin);
  Unlock(UnlockState::UNLOCK, UnlockType::COIN);
}

void GameUnlockWindow::OnFreeUnlockClick() {
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_UNLOCK, {this, &GameUnlockWindow::OnVideoClose});
}

void GameUnlockWindow::OnVideoClose(bool isReward) {
  // The video grants CAN_TRY and not UNLOCK; without the reward the dialog stays as it is.
  if (isReward) Unlock(UnlockState::CAN_TRY, UnlockType::AD_FREE);
}

void GameUnlockWindow::Unlock(UnlockState state, UnlockType type) {
  // Saved before the callback runs, so whatever it opens finds the game already unlocked or on
  // trial.
  LobbyModel::inst().SaveUnlockState(_brief.name, state);
  GameAnalytics::inst().SendGameUnlock(_brief.name, type);
  CloseWith(_unlockSuccessCallback);
}

void GameUnlockWindow::CloseWith(const Action& callback) {
  // Closed first, so that a window opened by the callback comes after this one has been told to
  // close.
  Close();
  callback();
}

}  // namespace cabinet
