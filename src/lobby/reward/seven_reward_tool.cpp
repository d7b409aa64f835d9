/*
 * Works out which daily reward is next and whether to offer it, from the last reward day and the
 * count in `CharModel`. Nothing is kept here, so a change made by `SaveRewardInfo` shows in the
 * next query.
 */
#include "lobby/reward/seven_reward_tool.h"

#include "ads/ad_scene_name.h"
#include "ads/ad_trader.h"
#include "core/global_data.h"
#include "platform/host/calendar.h"
#include "progress/char_model.h"

namespace cabinet {
namespace {

constexpr int DAYS = GlobalData::DAY_REWARD.size();

int Today() { return host::Calendar::inst().Now().DayOfYear(); }

}  // namespace

bool SevenRewardTool::IsGetReward() const {
  return CharModel::inst().lastRewardDay() != Today() &&
         ADTrader::inst().IsAvaiable(AdSceneName::SCN_VIDEO_LOGIN);
}

int SevenRewardTool::DayIndex() const {
  const int collected = CharModel::inst().rewardDayCount();
  // A stored count outside the table falls back to the first rung, so the result is always a valid
  // index.
  return collected >= 0 && collected < DAYS ? collected : 0;
}

void SevenRewardTool::SaveRewardInfo() {
  CharModel& player = CharModel::inst();
  player.UpdateLastRewardTime(Today(), true);
  // From the last of seven rungs, index 6, this gives (6 + 1) % 7 = 0.
  player.UpdateRewardDayCount((DayIndex() + 1) % DAYS, true);
}

}  // namespace cabinet
