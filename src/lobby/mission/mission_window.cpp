/*
 * Shows the missions of `MissionModel` in their `sort` order and claims every reached stage from
 * one button. The messages it listens to only raise a flag, and the next `OnUpdate` rebuilds the
 * list, so several messages in one frame cost a single refresh. The list then asks for its rows by
 * index through `RenderMission`.
 */
#include "lobby/mission/mission_window.h"

#include <algorithm>
#include <utility>

#include "UI/Common/UIBtnCommon.h"
#include "UI/Mission/UIMissionFrame.h"
#include "UI/Mission/UIMissionRender.h"
#include "ads/ad_labor.h"
#include "ads/ad_scene_name.h"
#include "ads/game_analytics.h"
#include "core/message.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/mission/mission_model.h"
#include "lobby/reward/coin_reward.h"

namespace cabinet {
namespace {

void ClaimAll() {
  const auto coins = MissionManager::inst().TryGetAllMissionReward();
  if (!coins) return;
  AwardCoins(*coins, ObtainType::OT_MISSION_REWARD);
  // Taking and clearing the flag in one step means that only the first successful claim after an
  // opening can show the ad. A claim on a single row clears the flag too, without showing one.
  if (std::exchange(MissionModel::inst().needShowInsertAd, false)) {
    AdLabor::ShowInterAd(AdSceneName::SCN_INSERT_QUEST, true);
  }
}

}  // namespace

void MissionWindow::OnInit() {
  WindowExtend::OnInit();
  MissionModel::inst().needShowInsertAd = true;
  _frmMission = Skin<UI::Mission::UIMissionFrame>();
  _frmMission->lstMission->SetItemRenderer<UI::Mission::UIMissionRender>(
      {this, &MissionWindow::RenderMission});
  RefreshMissionInfo();

  _frmMission->btnAllReward->onClick.Add(ClaimAll);
  for (const MsgType type : {MsgType::MISSION_CHECK_COUNT_UPDATE, MsgType::MISSION_STAGE_UPDATE,
                             MsgType::AD_VIDEO_STATE_CHANGE}) {
    Message::AddListener(type, {this, [this] { _needRefreshMissionInfo = true; }});
  }
  GameAnalytics::inst().CollectUIEvent("open_quest");
}

void MissionWindow::OnUpdate() {
  WindowExtend::OnUpdate();
  if (std::exchange(_needRefreshMissionInfo, false)) RefreshMissionInfo();
}

void MissionWindow::RefreshMissionInfo() {
  // Must be filled and sorted before the item count is set, because `RenderMission` indexes it
  // without a check. The pointers lead into the model's own table, so they hold only while its
  // entries stay in place.
  _lstShowMissionData.clear();
  for (const auto& [id, mission] : MissionModel::inst().dicMissionData) {
    _lstShowMissionData.push_back(&mission);
  }
  std::ranges::sort(_lstShowMissionData, {}, &MissionData::sort);
  _frmMission->lstMission->SetItemCount(static_cast<int>(_lstShowMissionData.size()));
  _frmMission->btnAllReward->SetEnabled(MissionManager::inst().HasRewardMission());
}

void MissionWindow::RenderMission(int index, UI::Mission::UIMissionRender* item) {
  item->SetMissionData(_lstShowMissionData[index]);
}

}  // namespace cabinet
