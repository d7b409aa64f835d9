/*
 * Turns a scene's request for an ad into work for its groups, in the order in which the scene's
 * record lists them. Loading walks the groups, while a show goes to the first one that is not
 * cooling down. Show hands OnGroupClose to that group as its callback, and a failed show calls it
 * directly, so both paths end by using up the scene's close callbacks.
 */
#include "ads/mediation/ad_scene_base.h"

#include <algorithm>

#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/registry.h"

namespace cabinet::Ad {

using Scenes = Registry<ADSceneBase>;

// Scenes whose codes the records lack stay registered, so a full rebuild calls for ClearAllScenes
// first.
void ADSceneBase::BuildScenes(const std::vector<AdSceneInfo>& records) {
  for (const AdSceneInfo& record : records) {
    Scenes::inst().Put(record.code, New<ADSceneBase>(record));
  }
}

void ADSceneBase::ClearAllScenes() { Scenes::inst().Clear(); }

ADSceneBase* ADSceneBase::FetchScene(std::string_view name) { return Scenes::inst().Fetch(name); }

LoadResult ADSceneBase::LoadGroup() {
  LoadResult summary = LoadResult::NO_GROUP;
  for (const AdGroupBrief& brief : _info.groups) {
    ADGroup* group = ADGroup::FetchGroup(brief.group);
    if (!group) continue;
    const LoadResult result = group->LoadSingleUnit();
    // The group has been asked to load before its count is compared: with a weight of 3 and 2
    // shows today the walk ends here, and with 3 shows it goes on.
    if (brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT &&
        ADUtil::inst().FetchDailyShowCntInScene(name(), brief.group) < brief.weight) {
      return LoadResult::NO_GROUP;
    }
    summary = ADUtil::GetSceneCheckResult(result, summary);
  }
  return summary;
}

ADGroup* ADSceneBase::FetchSuitGroup() const {
  for (const AdGroupBrief& brief : _info.groups) {
    ADGroup* group = ADGroup::FetchGroup(brief.group);
    if (group && !AdMonitor::inst().InGlobalGroupShowCD(group->info().cooldown)) return group;
  }
  return nullptr;
}

void ADSceneBase::Show() {
  ADGroup* group = FetchSuitGroup();
  // A refusal by this group ends the attempt, and no later group is tried.
  if (group && group->Show(name(), {this, &ADSceneBase::OnGroupClose})) {
    OnShow(group->info().code);
    ReportShow(true);
    return;
  }
  ReportShow(false);
  // Emptied first, because OnGroupClose would otherwise run it.
  calleeClose = nullptr;
  OnGroupClose(false);
}

void ADSceneBase::OnShow(const std::string& groupName) {
  const auto isLimited = [&](const AdGroupBrief& brief) {
    return brief.group == groupName && brief.policy == GROUP_POLICY::DAILY_CNT_LIMIT;
  };
  // Only a daily-limited group is counted, under the same two names that LoadGroup reads back.
  if (std::ranges::any_of(_info.groups, isLimited)) {
    ADUtil::inst().ShowOnceInScene4DailySave(name(), groupName);
  }
}

void ADSceneBase::OnGroupClose(bool canVideoReward) {
  // Either callback may begin the next show, with callbacks of its own.
  const auto close = std::exchange(calleeClose, nullptr);
  const auto videoClose = std::exchange(calleeVideoClose, nullptr);
  close();
  videoClose(canVideoReward);
}

void ADSceneBase::ShowNative(
    const ADExternalHandleDef::calleeFetchNative2Show& calleeShowNative) const {
  const ADGroup* group = FetchSuitGroup();
  INativeUnit* unit = group ? group->FetchAvaiableNativeUnit() : nullptr;
  ReportShow(unit != nullptr);
  // The callback runs even when no unit was found, and then gets null.
  calleeShowNative(unit ? unit->PopAsWrapper() : nullptr);
}

void ADSceneBase::ReportShow(bool isShown) const {
  const ADUtil& util = ADUtil::inst();
  util.calleeADDataCollect({.strEvent = AD_UNIT_EVT::SCENE_SHOW,
                            .reason = isShown ? "show" : "fail",
                            .game = util.LastGame(),
                            .scene = name()});
}

void ADSceneBase::ForShowingUnits(void (ADUnitBase::*operation)()) const {
  for (const AdGroupBrief& brief : _info.groups) {
    if (const ADGroup* group = ADGroup::FetchGroup(brief.group)) group->ForShowingUnits(operation);
  }
}

}  // namespace cabinet::Ad
