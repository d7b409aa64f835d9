/*
 * Checks three small helpers without starting the app: the odds of an ad trap, the fields of an
 * analytics record and the trimming of a deep link.
 */
#include <gmock/gmock.h>

#include "ads/ad_trap.h"
#include "ads/game_analytics.h"
#include "ads/third_init.h"

namespace cabinet {
namespace {

using testing::ElementsAre;

// Ticks 0 to 2 never spring the trap, the third gives 10 percent, the fourth 45 and the fifth
// certainty. Of 2000 tries, sprung / 20 is the percentage; 0 and 100 must be met exactly.
TEST(AdTrap, OddsRiseWithTheCountUntilItIsReset) {
  Ad::AdTrap trap;
  for (const int percent : {0, 0, 0, 10, 45, 100, 100}) {
    int sprung = 0;
    for (int i = 0; i < 2000; ++i) sprung += trap.CountTraped("finish");
    EXPECT_NEAR(sprung / 20.0, percent, percent % 100 == 0 ? 0 : 4);
    trap.CountTrapTick("finish");
  }
  trap.ResetCount("finish");
  EXPECT_FALSE(trap.CountTraped("finish"));
}

// A load time or game of 0 is a real value and is kept, as -1 means not given; for the two counts
// 0 means that.
TEST(GameAnalytics, AnAdRecordLeavesOutWhatWasNotGiven) {
  std::vector<std::string> keys;
  GameAnalytics analytics;
  analytics.sink = {UNOWNED, [&](const GameAnalytics::Record& record) { keys = record.Keys(); }};
  analytics.CollectAdData("load", "iron", "u1", "", -1, -1, 0, 0, "", "");
  EXPECT_THAT(keys, ElementsAre("source", "unit"));
  analytics.CollectAdData("load", "iron", "u1", "late", 0, 0, 1, 2, "s", "g");
  EXPECT_THAT(keys, ElementsAre("source", "unit", "reason", "load_sec", "game_name", "fcnt",
                                "ftotal", "scene", "group"));
}

// The order of the links matters: the empty one leaves "plain" from the link before.
TEST(ThirdInit, ADeepLinkLosesOnlyItsScheme) {
  ThirdInit third;
  for (const auto& [link, kept] :
       {std::pair{"app://a://b", "a://b"}, {"plain", "plain"}, {"", "plain"}}) {
    third.OnFacebookDeepLinkUrlEvent(link);
    EXPECT_EQ(third.fbDeepLinkUrl(), kept);
  }
}

}  // namespace
}  // namespace cabinet
