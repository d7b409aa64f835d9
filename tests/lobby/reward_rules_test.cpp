/*
 * Checks the rules behind two rewards without opening a window: which roulette slot a draw falls
 * in, and which day of the daily ladder comes next.
 */
#include "lobby/reward/seven_reward_tool.h"
#include "lobby/roulette/roulette_draw.h"
#include "platform/host/calendar.h"
#include "support/fresh_player.h"

namespace cabinet {
namespace {

using RewardRules = test::FreshPlayer;

TEST_F(RewardRules, ADrawWinsTheSlotWhoseShareItFallsIn) {
  for (auto [draw, slot] :
       {std::pair{0.f, 0}, {0.5f, 1}, {0.55f, 2}, {0.88f, 4}, {1.f, 5}, {2.f, 5}}) {
    // Draws of 1 and above still land on the last slot.
    EXPECT_EQ(PickRouletteSlot(RouletteDefine::REWARD_LIST2, draw), slot) << draw;
  }
}

TEST_F(RewardRules, TheDailyLadderIgnoresTheYearAndAStoredCountOutOfRange) {
  SevenRewardTool& tool = SevenRewardTool::inst();
  for (auto [stored, day] : {std::pair{-3, 0}, {6, 6}, {7, 0}}) {
    player.UpdateRewardDayCount(stored);
    EXPECT_EQ(tool.DayIndex(), day) << stored;
  }

  host::Calendar::inst().SetNow({2025, 2, 1});
  tool.SaveRewardInfo();
  // The same day and month a year later still counts as claimed.
  host::Calendar::inst().SetNow({2026, 2, 1});
  EXPECT_FALSE(tool.IsGetReward());
  host::Calendar::inst().SetNow({2026, 2, 2});
  EXPECT_TRUE(tool.IsGetReward());
}

}  // namespace
}  // namespace cabinet
