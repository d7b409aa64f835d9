#include <gmock/gmock.h>

#include <thread>

#include "ads/ad_trap.h"
#include "ads/attribution_callbacks.h"
#include "ads/game_analytics.h"
#include "ads/third_event.h"
#include "ads/third_init.h"

namespace cabinet {
namespace {

using namespace ThirdSdk;
using testing::ElementsAre;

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

TEST(ThirdEvent, AFirstLaunchsSourceReachesItsListenerOnceOnTheMainThread) {
  constexpr auto TYPE = THIRD_EVENT_TYPE::TET_APPSFLYER_DEEP_LINK_URL;
  std::vector<std::string> heard;
  const PayloadListener listener(
      UNOWNED, [&](const Payload& link) { heard.push_back(link.As<std::string>()); });
  auto& bus = ThirdEvent::inst();
  bus.AddListener(TYPE, listener);
  bus.AddListener(TYPE, listener);
  bus.SendEvent(TYPE, "before there is a hook");

  std::vector<std::function<void()>> queue;
  bus.Init([&](auto action) { queue.push_back(action); });
  std::jthread([] {
    for (const char* data :
         {R"({"is_first_launch": "1", "media_source": "web"})",
          R"({"is_first_launch": "false", "af_status": "a"})", "{cut",
          R"({"is_first_launch": "true", "af_status": "a", "af_message": "b"})"}) {
      AppsFlyerTrackerCallbacks().didReceiveConversionData(data);
    }
  }).join();
  EXPECT_TRUE(heard.empty());
  for (const auto& action : queue) action();
  bus.RemoveListener(TYPE, listener);
  for (const auto& action : queue) action();
  EXPECT_THAT(heard, ElementsAre("appflyer:web:", "appflyer:a:b:"));
}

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
