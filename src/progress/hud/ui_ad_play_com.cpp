#include "progress/hud/ui_ad_play_com.h"

#include <algorithm>

#include "ads/ad_global_def.h"
#include "ads/ad_labor.h"
#include "ads/ad_trader.h"
#include "i18n/game_text.h"
#include "lobby/reward/coin_reward.h"
#include "platform/host/device.h"
#include "progress/daily_data_model.h"
#include "progress/game.h"

namespace cabinet::UI::Common {
namespace {

constexpr int VIDEO_COINS = 25;

void OnVideoClose(bool isReward) {
  if (!isReward) return;
  AwardCoins(VIDEO_COINS, ObtainType::OT_GAME_VIDEO);
  DailyDataModel::inst().WatchOneVideoInGame();
}

void OnPlayClick() {
  const bool isOffline =
      host::Device::inst().reachability == host::NetworkReachability::NOT_REACHABLE;
  if (isOffline && !ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_COMMON)) {
    return Game::ShowConfirmWindow(GameText::COMMON_11());
  }
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_COMMON, &OnVideoClose);
}

}  // namespace

void UIAdPlayCom::ConstructFromResource() {
  UIAdPlayComBase::ConstructFromResource();
  // The count is all that it shows, so no other change needs a refresh.
  DailyDataModel::inst().AddListener(DailyEvent::IN_GAME_WATCH_VIDEO_UPDATE,
                                     {this, &UIAdPlayCom::Refresh});
  onClick.Add(&OnPlayClick);
  Refresh();
}

void UIAdPlayCom::OnDispose() {
  DailyDataModel::inst().RemoveListeners(this);
  UIAdPlayComBase::OnDispose();
}

void UIAdPlayCom::Refresh() {
  const int watched = DailyDataModel::inst().WatchVideoCntInGame();
  txtCnt->SetText(
      std::to_string(std::max(0, ADGlobalDef::GAME_PLAY_TIP_VIDEO_TIMES_LIMIT - watched)));
}

}  // namespace cabinet::UI::Common
