/*
 * Checks that events raised by advertising code on other threads reach their listeners on the main
 * thread, later and once. The first test replaces the main thread's queue with a list of actions
 * that it runs by hand. The second raises events from a network thread while the main thread runs
 * a frame.
 */
#include <gmock/gmock.h>

#include <thread>

#include "ads/ad_bench.h"
#include "ads/attribution_callbacks.h"
#include "ads/third_event.h"

namespace cabinet {
namespace {

using namespace ThirdSdk;
using testing::ElementsAre;

TEST(ThirdEvent, AFirstLaunchsSourceReachesItsListenerOnceOnTheMainThread) {
  constexpr auto TYPE = THIRD_EVENT_TYPE::TET_APPSFLYER_DEEP_LINK_URL;
  std::vector<std::string> heard;
  const PayloadListener listener(
      UNOWNED, [&](const Payload& link) { heard.push_back(link.As<std::string>()); });
  auto& bus = ThirdEvent::inst();
  bus.AddListener(TYPE, listener);
  // Adding the same listener again must not make it hear twice.
  bus.AddListener(TYPE, listener);
  // Sent before `Init` has supplied a way to the main thread, so it is dropped and not kept for
  // later.
  bus.SendEvent(TYPE, "before there is a hook");

  std::vector<std::function<void()>> queue;
  bus.Init([&](auto action) { queue.push_back(action); });
  std::jthread([] {
    // The first and last payloads count as a first launch, written as "1" or "true". The "false"
    // one and the broken one are ignored.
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
  // Runs the same actions again: they look up listeners when they run, so a removed one hears
  // nothing.
  for (const auto& action : queue) action();
  EXPECT_THAT(heard, ElementsAre("appflyer:web:", "appflyer:a:b:"));
}

}  // namespace

namespace Ad {
namespace {

using Mediation = AdBench;

TEST_F(Mediation, TheCloseComesOnceInALaterFrameWithTheRewardFlag) {
  trader.Deploy(
      Document().Alone("v", "reward.video").Group("other", {"v"}).Scene("o", {"other"}).Text());
  std::vector<bool> flags;
  int strayCloses = 0;
  // Scene "o" is loaded but "v" is shown, so closing "v" must not reach "o".
  ADSceneBase::FetchScene("o")->calleeClose = {this, [&] { ++strayCloses; }};

  for (bool isEarned : {true, false}) {
    Ready("v", "v");
    trader.Load("o");
    ADSceneBase::FetchScene("v")->calleeVideoClose = {
        this, [&, mainThread = std::this_thread::get_id()](bool isReward) {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          flags.push_back(isReward);
        }};
    trader.Show("v");
    const std::size_t before = flags.size();
    std::jthread network([&] {
      colony->events.Raise({Colony::REWARD_GRANTED, "v", 0, isEarned});
      colony->events.Raise({Colony::CLOSED, "v"});
    });
    Frame();
    network.join();
    // The close has been raised, but must wait until `Settle`.
    EXPECT_EQ(flags.size(), before);
    Settle();
  }
  // A further close with no video showing must add no flag.
  Answer(Colony::CLOSED, "v");
  EXPECT_EQ(flags, (std::vector{true, false}));
  EXPECT_EQ(strayCloses, 0);
  EXPECT_EQ(colony->shown, (std::vector{7, 7}));
}

}  // namespace
}  // namespace Ad
}  // namespace cabinet
