/*
 * Enters games through their registered entries and reacts once one is open. `ChangeGame` stores
 * whether a rewarded video came just before, then calls the entry; the entry's `ENTER_GAME`
 * message leads to `OnEnterGame`, which reads that flag to decide on the interstitial.
 */
#include "progress/game_manager.h"

#include "ads/ad_labor.h"
#include "core/message.h"
#include "progress/lobby_utils.h"

namespace cabinet {

GameManager::GameManager() {
  Message::AddListener(MsgType::ENTER_GAME, {this, &GameManager::OnEnterGame});
}

void GameManager::ChangeGame(GameName gameName, bool fromVideoClose) {
  // Must be stored before the entry runs, since `ENTER_GAME` can arrive within that call.
  _fromVideoClose = fromVideoClose;
  if (const auto entry = _entries.find(gameName); entry != _entries.end()) entry->second();
}

void GameManager::OnEnterGame() {
  const GameSltInfo stage = GameSltInfo::inst();
  // Nothing gets in the way of a game's tutorial.
  if (stage.mode != GameMode::EASY || stage.num != 1) LobbyUtils::CheckShowSevenReward();
  AdLabor::GameStartCheck(stage.name);
  if (!_fromVideoClose) AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_GAME_START, true);
}

void GameManager::OnVideoStateChange(bool avaiable) {
  Message::Send(MsgType::AD_VIDEO_STATE_CHANGE, avaiable);
}

}  // namespace cabinet
