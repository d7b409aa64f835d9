/*
 * Chooses which ad placements to preload and what follows a rewarded video. Requests go to
 * ADTrader by scene name, and switches in DiffConfig leave some of them out. GameStartCheck also
 * records the game on the agent, where the ad library's hook reads it. News about videos travels
 * the other way, to GameManager.
 */
#include "ads/ad_labor.h"

#include <string>

#include "ads/ad_agent.h"
#include "ads/ad_global_def.h"
#include "ads/ad_trader.h"
#include "lobby/mission/mission_manager.h"
#include "progress/char_model.h"
#include "progress/diff_config.h"
#include "progress/game_manager.h"

namespace cabinet::AdLabor {

using namespace AdSceneName;

void ShowVideoAd(std::string_view sceneName, DelegateDef::calleeBool2Void calleeVideoClose) {
  // Copies the scene name, since the view may point to text that does not outlive the call. When
  // the video closes, the next one is requested first, then the mission count rises, so the
  // caller's callback already finds it updated.
  const auto onClose = [scene = std::string(sceneName), calleeVideoClose](bool isReward) {
    ADTrader::inst().Load(scene);
    if (isReward) MissionManager::inst().AddCheckCount(MissionCheckType::WATCH_VIDEO_AD);
    calleeVideoClose(isReward);
    if (DiffConfig::inst().needResetInsertCdAfterWatchFinishVideo) AdAgent::MarkGroupsOnCD();
  };
  // Wrapping the lambda in this delegate type selects the overload of Show that grants a reward.
  ADTrader::inst().Show(sceneName, DelegateDef::calleeBool2Void(UNOWNED, onClose));
}

void ShowInterAd(std::string_view, bool) {}

void ShowResetInsert() {
  if (DiffConfig::inst().showResetInsert) ShowInterAd(SCN_INSERT_SETTLE, false);
}

void GameStartCheck(GameName name) {
  // There is no agent until one has started. The placements are preloaded all the same.
  if (AdAgent* agent = AdAgent::inst()) agent->lastJoinGame = name;
  auto& trader = ADTrader::inst();
  if (DiffConfig::inst().showResetInsert) trader.Load(SCN_INSERT_SETTLE);
  trader.Load(SCN_INSERT_GAME_START);
  trader.Load(SCN_INSERT_GAME_EXIT);
  if (DiffConfig::inst().showAwakeInsert) trader.Load(SCN_INSERT_AWAKE);
  trader.Load(SCN_NATIVE_SETTLE);
  trader.Load(SCN_VIDEO_SETTLE);
  trader.Load(SCN_VIDEO_COMMON);
  // The limit itself is excluded: 299 gold preloads the offer, 300 does not.
  if (CharModel::inst().gold() < ADGlobalDef::PURCHASE_CLOSE_VIDEO_CHECK_POINT) {
    trader.Load(SCN_VIDEO_SHOP_CLOSE);
  }
}

// Requests the quest, login, unlock and time gift placements, which GameStartCheck does not, and
// follows the same DiffConfig switches for the settle and awake interstitials.
void OnAppStartCheck() {
  auto& trader = ADTrader::inst();
  trader.Load(SCN_BANNER);
  trader.Load(SCN_INSERT_GAME_START);
  trader.Load(SCN_INSERT_GAME_EXIT);
  if (DiffConfig::inst().showResetInsert) trader.Load(SCN_INSERT_SETTLE);
  trader.Load(SCN_NATIVE_SETTLE);
  trader.Load(SCN_INSERT_QUEST);
  if (DiffConfig::inst().showAwakeInsert) trader.Load(SCN_INSERT_AWAKE);
  trader.Load(SCN_VIDEO_COMMON);
  trader.Load(SCN_VIDEO_LOGIN);
  trader.Load(SCN_VIDEO_UNLOCK);
  trader.Load(SCN_VIDEO_TIMEGIFT);
}

void OnVideoStateChange(bool avaiable) { GameManager::inst().OnVideoStateChange(avaiable); }

}  // namespace cabinet::AdLabor
