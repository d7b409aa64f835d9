/*
 * Shows how many of today's in-game videos remain and starts a coin video on a click. Everything
 * is hooked up when the button is first shown, and from then on the timer, the coin and video
 * events and the ad state all lead to `Refresh`.
 */
#include "progress/hud/ui_ad_play_com.h"

#include <algorithm>

#include "ads/ad_global_def.h"
#include "core/message.h"
#include "lobby/reward/coin_reward.h"
#include "platform/toolkit/timers.h"
#include "progress/char_model.h"
#include "progress/daily_data_model.h"

namespace cabinet::UI::Common {
namespace {

constexpr float REFRESH_SECONDS = 2;

}  // namespace

void UIAdPlayCom::ConstructFromResource() {
  UIAdPlayComBase::ConstructFromResource();
  onAddedToStage.Add({this, &UIAdPlayCom::OnFirstShown});
}

void UIAdPlayCom::OnDispose() {
  // The timer repeats forever, so it ends only by being removed here.
  tk::Timers::inst().RemoveOwner(this);
  CharModel::inst().RemoveListeners(this);
  DailyDataModel::inst().RemoveListeners(this);
  Message::RemoveListeners(this);
  UIAdPlayComBase::OnDispose();
}

void UIAdPlayCom::OnFirstShown() {
  onAddedToStage.Remove({this, &UIAdPlayCom::OnFirstShown});
  tk::Timers::inst().Add(REFRESH_SECONDS, tk::Timers::FOREVER, {this, &UIAdPlayCom::Refresh});
  const PayloadListener refresh(this, &UIAdPlayCom::Refresh);
  CharModel::inst().AddListener(CharEvent::GOLDEN_UPDATE, refresh);
  DailyDataModel::inst().AddListener(DailyEvent::IN_GAME_WATCH_VIDEO_UPDATE, refresh);
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE, refresh);
  onClick.Add([] { EarnCoinsByVideo(); });
  Refresh();
}

// Takes no part in limiting: the button stays touchable and "READY" at any count. Once more videos
// are watched than the limit, the difference is negative and the label stays at 0.
void UIAdPlayCom::Refresh() {
  const int watched = DailyDataModel::inst().WatchVideoCntInGame();
  SetTouchable(true);
  ctrlState->SetPage("READY");
  txtCnt->SetText(
      std::to_string(std::max(0, ADGlobalDef::GAME_PLAY_TIP_VIDEO_TIMES_LIMIT - watched)));
}

}  // namespace cabinet::UI::Common
