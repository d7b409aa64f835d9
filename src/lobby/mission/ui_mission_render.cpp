/*
 * Fills one row of the mission list from a mission's definition and the player's record of it, and
 * handles the row's button. `SetMissionData` ends in `ShowButton`, which chooses the button's
 * page. `OnRewardBtnClick` later reads that page back to decide between going to a video and
 * claiming.
 */
#include "lobby/mission/ui_mission_render.h"

#include <algorithm>

#include "UI/Mission/UIMissionBar.h"
#include "UI/Mission/UIOnceRewardBtn.h"
#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/mission/mission_model.h"
#include "lobby/reward/coin_reward.h"
#include "platform/base/format.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet::UI::Mission {
namespace {

// The pattern receives the stage's target as {0}, the name of the first game as {1}, which is
// empty when there is none, and the level key as {2}.
std::string Describe(const MissionData& mission, const MissionStageData& stage) {
  const auto game = mission.FirstGame();
  return Format(mission.desc(), stage.checkCount, game ? LobbyUtils::GetGameName(*game) : "",
                mission.specifiedLevel);
}

}  // namespace

void UIMissionRender::ConstructFromResource() {
  UIMissionRenderBase::ConstructFromResource();
  btnReward->onClick.Add({this, &UIMissionRender::OnRewardBtnClick});
}

void UIMissionRender::SetMissionData(const MissionData* missionData) {
  _missionData = missionData;
  const MissionInfo* info =
      missionData ? MissionModel::inst().dicMissionInfo.Find(missionData->id) : nullptr;
  SetVisible(info != nullptr);
  if (!info) return;

  const auto& stages = missionData->lstStage;
  // With three stages, a `stageIndex` of 0 to 2 picks the current stage and 3 means complete, in
  // which case the last stage stays on show. A mission needs at least one stage for `back()` to be
  // valid.
  const bool isComplete = info->stageIndex >= std::ssize(stages);
  const MissionStageData& stage = isComplete ? stages.back() : stages[info->stageIndex];
  ctrlComplete->SetIndex(isComplete);
  txtMissionName->SetText(missionData->name());
  txtMissionDesc->SetText(Describe(*missionData, stage));
  pgbMission->SetMax(stage.checkCount);
  // The count may run past the target: 13 of 10 is shown as 10.
  pgbMission->SetValue(std::min(stage.checkCount, info->checkCount));
  pgbMission->bar->SetVisible(info->checkCount > 0);
  txtRewardCoin->SetText(Format("+{0}", stage.rewardCoin));
  ShowButton();
}

void UIMissionRender::ShowButton() {
  const bool canClaim = MissionManager::inst().HasMissionReward(_missionData->id);
  btnReward->ctrlReward->SetPage(canClaim ? "CLAIM" : "GO");
  // With nothing to claim, only a video mission has something for the button to start, so it is
  // hidden for the others. A claim needs no video, so it stays enabled even when none is
  // available.
  btnReward->SetVisible(canClaim || _missionData->checkType == MissionCheckType::WATCH_VIDEO_AD);
  btnReward->SetEnabled(canClaim || ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_COMMON));
}

void UIMissionRender::OnRewardBtnClick() {
  MissionManager& missions = MissionManager::inst();
  if (!_missionData) {
    WindowManager::Close(WindowId::MISSION);
  } else if (btnReward->ctrlReward->Page() == "GO") {
    missions.GoToCompleteMission(_missionData->id);
  } else if (const auto coins = missions.TryGetMissionReward(_missionData->id)) {
    AwardCoins(*coins, ObtainType::OT_MISSION_REWARD);
    MissionModel::inst().needShowInsertAd = false;
  }
}

}  // namespace cabinet::UI::Mission
