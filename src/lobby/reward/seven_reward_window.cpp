/*
 * Shows the week's login rewards and collects today's, singly from the obtain or close button and
 * doubled after a rewarded video. Both ways meet in `Collect`, which pays, advances the ladder and
 * closes the window. The double button follows the availability of the video for as long as the
 * window is open.
 */
#include "lobby/reward/seven_reward_window.h"

#include "UI/Common/UIBtnCommon.h"
#include "UI/Lobby/UIBtnDayReward.h"
#include "UI/Lobby/UIBtnDouble.h"
#include "UI/Lobby/UISevenDayReward.h"
#include "ads/ad_labor.h"
#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "core/asset_manager.h"
#include "core/global_data.h"
#include "core/message.h"
#include "i18n/game_text.h"
#include "lobby/reward/coin_reward.h"
#include "lobby/reward/seven_reward_tool.h"
#include "platform/base/format.h"
#include "platform/engine/object_template.h"
#include "platform/toolkit/object_view.h"

namespace cabinet {

using GlobalData::DAY_REWARD;

void SevenRewardWindow::OnInit() {
  WindowExtend::OnInit();
  _frmSevenDayReward = Skin<UI::Lobby::UISevenDayReward>();
  ShowDays();
  // Sets the button's first state by hand, since the listener added below hears only of later
  // changes.
  RefreshVideoState();
  ShowHighlight();

  _frmSevenDayReward->btnObtain->onClick.Add({this, &SevenRewardWindow::OnCloseBtnClick});
  _frmSevenDayReward->btnDouble->onClick.Add({this, &SevenRewardWindow::OnDoubleBtnClick});
  Message::AddListener(MsgType::AD_VIDEO_STATE_CHANGE,
                       {this, &SevenRewardWindow::RefreshVideoState});
}

void SevenRewardWindow::OnDispose() {
  WindowExtend::OnDispose();
  engine::Resources::inst().UnloadUnused();
}

void SevenRewardWindow::ShowDays() {
  const auto& skin = *_frmSevenDayReward;
  const std::array days{skin.btnDay1, skin.btnDay2, skin.btnDay3, skin.btnDay4,
                        skin.btnDay5, skin.btnDay6, skin.btnDay7};
  const int today = SevenRewardTool::inst().DayIndex();
  for (int i = 0; i < std::ssize(days); ++i) {
    // Today's reward is already drawn as received, although it is paid only on closing. With an
    // index of 2, days 1 to 3 read as received and day 3 is selected.
    days[i]->rewardState->SetPage(i <= today ? "received" : "unreceived");
    days[i]->SetSelected(i == today);
    days[i]->txtDay->SetText(Format(GameText::SEVEN_REWARD_1(), i + 1));
    days[i]->txtRewardNum->SetText(Format("+{0}", DAY_REWARD[i]));
  }
}

// Lays an object from a prefab over the double button. The highlight is optional: without the
// prefab, or without its `btnMask` child, the window works as usual.
void SevenRewardWindow::ShowHighlight() {
  const auto prefab = AssetManager::Load<engine::ObjectTemplate>("Prefabs/MaskBtn");
  if (!prefab) return;
  engine::SceneObject* highlight = prefab->Instantiate();
  _frmSevenDayReward->AddChild(New<tk::ObjectView>(highlight));
  if (engine::SceneObject* mask = highlight->Find("btnMask")) {
    const Rect button = _frmSevenDayReward->btnDouble->Box();
    // The sign of y is turned because the frame counts it downwards and the scene upwards: a
    // centre at (300, 800) becomes (300, -800, 0).
    mask->SetPosition({button.Center().x, -button.Center().y, 0});
    // Using the button's size as the scale fits a mask that is one unit wide and high.
    mask->SetScale({button.size, 1});
  }
}

void SevenRewardWindow::RefreshVideoState() {
  _frmSevenDayReward->btnDouble->SetEnabled(
      ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_LOGIN));
}

void SevenRewardWindow::OnDoubleBtnClick() {
  const auto onVideoClose = [this](bool isRewarded) {
    // A video that was not rewarded collects nothing and leaves the window open, so the player can
    // still take the single reward.
    if (isRewarded) Collect(2);
  };
  AdLabor::ShowVideoAd(AdSceneName::SCN_VIDEO_LOGIN, {this, onVideoClose});
}

void SevenRewardWindow::Collect(int times) {
  SevenRewardTool& ladder = SevenRewardTool::inst();
  // The sum must be read before `SaveRewardInfo` moves the ladder on. In the other order, day 3
  // would pay the reward of day 4.
  AwardCoins(times * DAY_REWARD[ladder.DayIndex()], ObtainType::OT_SEVEN_REWARD);
  ladder.SaveRewardInfo();
  Close();
}

}  // namespace cabinet
