/*
 * Sells or lends the stages of one mode, taking its price and stage counts from the level info
 * read at construction. The page chosen at the start says whether the mode is locked or on trial,
 * and steers what the video button does. Coins are spent only after a confirmation and unlock
 * every stage; a rewarded video unlocks the free ones. Each way out goes through CloseHandle,
 * which plays the closing animation and runs the callback it is given.
 */
#include "progress/dialogs/game_mode_unlock_window.h"

#include "UI/Lobby/UIGameModeUnlockFrame.h"
#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "i18n/game_text.h"
#include "lobby/mission/mission_manager.h"
#include "platform/base/format.h"
#include "progress/char_model.h"
#include "progress/game.h"
#include "progress/lobby_model.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

const char* FramePage(GameName game, GameMode mode) {
  if (LobbyModel::inst().GetUnlockCount(game, mode) <= 0) return "LOCKED";
  // A mode with some stages unlocked counts as on trial; the open mode list tells which of the two
  // trial pages fits.
  return WindowManager::IsOpened(WindowId::LB_GAME_MODE) ? "TRIAL_IN_LIST" : "TRIAL_IN_GAME";
}

}  // namespace

GameModeUnlockWindow::GameModeUnlockWindow(GameName gameName, GameMode gameMode,
                                           Action unlockCallback, Action unlockFailCallback)
    : _gameName(gameName),
      _info(LobbyModel::inst().GetLevelInfo(gameMode, gameName)),
      _unlockCallback(std::move(unlockCallback)),
      _unlockFailCallback(std::move(unlockFailCallback)) {
  modal = true;
}

void GameModeUnlockWindow::OnInit() {
  WindowExtend::OnInit();
  auto* skin = _frmUnlock = Skin<UI::Lobby::UIGameModeUnlockFrame>();
  skin->btnCoinUnlock->txtCoinCount->SetText(std::to_string(_info.unlockCoin));
  skin->ctrlFrameState->SetPage(FramePage(_gameName, _info.mode));
  RefreshVideoBtn();
  skin->t0->Play();

  skin->btnCoinUnlock->onClick.Add({this, &GameModeUnlockWindow::OnCoinUnlockClick});
  skin->btnFreeUnlock->onClick.Add({this, &GameModeUnlockWindow::OnFreeUnlockClick});
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE,
                       {this, &GameModeUnlockWindow::RefreshVideoBtn});
  // The message is not addressed to one window, so a dialog beneath another must ignore it. The
  // empty action leaves both callbacks unrun.
  Message::AddListener(MsgType::BACK_MENU_CLICK, {this, [this] {
                                                    if (isTopWindow()) CloseHandle({});
                                                  }});
}

bool GameModeUnlockWindow::CanContinueTrial() const {
  // The page name serves as the state, so it must match the text that FramePage gives.
  return _frmUnlock->ctrlFrameState->Page() == "TRIAL_IN_LIST";
}

void GameModeUnlockWindow::RefreshVideoBtn() {
  // Continuing a trial needs no video, so the button works then even when none is available. An
  // event about the video state brings the check back here.
  _frmUnlock->btnFreeUnlock->SetEnabled(CanContinueTrial() ||
                                        ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_UNLOCK));
}

void GameModeUnlockWindow::OnFreeUnlockClick() {
  if (CanContinueTrial()) return CloseHandle(_unlockCallback);
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_UNLOCK, {this, &GameModeUnlockWindow::OnVideoClose});
}

void GameModeUnlockWindow::OnVideoClose(bool isReward) {
  // A video without its reward leaves the dialog open and the mode as it was.
  if (!isReward) return;
  LobbyModel::inst().SaveUnlockCount(_gameName, _info.mode, _info.freeUnlock);
  CloseHandle(_unlockCallback);
}

void GameModeUnlockWindow::OnCoinUnlockClick() {
  // Too few coins lead to the offer to earn some, and nothing is asked or spent.
  if (CharModel::inst().gold() < _info.unlockCoin) return Game::CheckVideoEarnCoin();
  Game::ShowAskWindow(Format(GameText::COMMON_7(), _info.unlockCoin),
                      {this, &GameModeUnlockWindow::UnlockWithCoins});
}

void GameModeUnlockWindow::UnlockWithCoins() {
  auto& lobby = LobbyModel::inst();
  CharModel::inst().UseGold(_info.unlockCoin);
  GameAnalytics::inst().SendUseGoldEvent(UseGoldType::UGT_UNLOCK_STAGE, _info.unlockCoin);
  // Saving the full stage count is what opens the whole mode, where the video saves only
  // `freeUnlock`.
  lobby.SaveUnlockCount(_gameName, _info.mode, _info.stageNum);
  MissionManager::inst().AddCheckCount(MissionCheckType::UNLOCK_MODE, 1, _gameName);
  // Set before CloseHandle, because the callback runs inside it and may already look for them.
  lobby.waitingToPlayUnlockGame = _gameName;
  lobby.waitingToPlayUnlockMode = _info.mode;
  CloseHandle(_unlockCallback);
}

void GameModeUnlockWindow::CloseHandle(const Action& callback) {
  // While the closing animation plays a further call does nothing, so a callback cannot run twice.
  if (_frmUnlock->t1->IsPlaying()) return;
  _frmUnlock->SetTouchable(false);
  _frmUnlock->t0->Stop();
  _frmUnlock->t1->Play({this, &GameModeUnlockWindow::Close});
  // Runs while the animation is still playing; Close follows at its end.
  callback();
}

}  // namespace cabinet
