/*
 * Checks how each ad network's events turn into loads, closes, rewards and records. Some networks
 * are played by raising events on their fake SDK, which the unit listens to, others by handing the
 * event straight to the deployed unit. Tests that need Google units deploy through a generator of
 * their own, and the rest use the usual deployment. Player and monitor are singletons, so their
 * state carries over from one deployment to the next.
 */
#include "ads/ad_bench.h"
#include "ads/mediation/ad_center.h"
#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/ad_req_center.h"
#include "ads/networks/google.h"
#include "ads/networks/iron.h"
#include "platform/host/device.h"

namespace cabinet::Ad {
namespace {

using Networks = AdBench;
using Mint = MintegralSdk::Event;

/// Plays a network whose binding calls the unit "u" itself.
template <class SdkEvent>
void Tell(SdkEvent event) {
  // The event's type selects the SdkUnit base to cast to. If "u" belongs to another network, the
  // cast throws std::bad_cast and the test fails instead of losing the event.
  dynamic_cast<SdkUnit<SdkEvent>&>(*ADUnitBase::FetchUnit("u")).OnSdkEvent(event);
}

// Other channels keep the usual generator. A Google unit that is not a VIDEO becomes a native
// interstitial, whatever its format.
ADUnitBase* GenWithGoogle(const AdUnitRawData& info) {
  if (info.adChannel != AD_CHANNEL::GOOGLE) return ADUtil::GenUnit(info);
  if (info.adType == AD_TYPE::VIDEO) return ADUnitBase::GenUint<GgoRewardBasedVideoAd>(info);
  return ADUnitBase::GenUint<GgoNativeInterstitialAd>(info);
}

void DeployWithGoogle(const Document& document) {
  AdCfg cfg = *ParseAdCfg(document.Text());
  // Must come before DeployAd, so that the generator chooses by the normalised channel and type.
  ADUtil::inst().FormatAdCfg(cfg);
  ADCenter::inst().DeployAd(cfg, &GenWithGoogle);
}

// Runs one table of networks through load, show and close, and compares the reward flag of the
// close. The steps are stored as functions because the unit they act on is deployed later, once
// per row.
TEST_F(Networks, EachHasItsOwnRewardRule) {
  using Script = std::function<void()>;
  const auto fromColony = [&](Colony::Kind kind, const char* zone = "u") -> Script {
    return [=, this] { Answer(kind, zone); };
  };
  const auto fromMint = [](SdkEvents<Mint>& events, Mint::Kind kind) -> Script {
    return [&events, kind] { events.Raise({kind}); };
  };
  const auto told = [](auto event) -> Script { return [=] { Tell(event); }; };
  // This platform has no event to raise here, so the unit is told of its load directly.
  const Script byHand = [] { ADUnitBase::FetchUnit("u")->OnLoaded(); };
  auto& mintVideo = mintegral->rewardEvents;
  auto& mintInsert = mintegral->interstitialEvents;
  using enum IronRewardEvent;
  const char *video = "reward.video", *insert = "interstitial";

  struct Case {
    const char *platform, *format;
    Script load;
    std::vector<Script> afterShow;
    bool isReward;
  };
  // A rewarded video on adcolony needs a grant for its own zone, so one for "other" earns nothing,
  // and on iron ENDED does not replace REWARDED. Mintegral rewards on the close alone. Rows with
  // no steps after the show finish by themselves once time moves on.
  const Case cases[] = {
      {"adcolony",
       video,
       fromColony(Colony::LOADED),
       {fromColony(Colony::REWARD_GRANTED), fromColony(Colony::CLOSED)},
       true},
      {"adcolony",
       video,
       fromColony(Colony::LOADED),
       {fromColony(Colony::REWARD_GRANTED, "other"), fromColony(Colony::CLOSED)},
       false},
      {"adcolony",
       insert,
       fromColony(Colony::LOADED),
       {fromColony(Colony::REWARD_GRANTED), fromColony(Colony::CLOSED)},
       false},
      {"mintegral",
       video,
       fromMint(mintVideo, Mint::LOADED),
       {fromMint(mintVideo, Mint::CLOSED)},
       true},
      {"mintegral",
       insert,
       fromMint(mintInsert, Mint::LOADED),
       {fromMint(mintInsert, Mint::CLOSED)},
       false},
      {"iron", video, told(AVAILABLE), {told(REWARDED), told(CLOSED)}, true},
      {"iron", video, told(AVAILABLE), {told(ENDED), told(CLOSED)}, false},
      {"iron",
       insert,
       told(IronInterstitialEvent::READY),
       {told(IronInterstitialEvent::CLOSED)},
       false},
      {"vendor", video, byHand, {}, true},
      {"vendor", insert, byHand, {}, false},
      {"admob", video, told(GgoEvent::LOADED), {}, true},
      {"admob", "native.interstitial", told(GgoEvent::LOADED), {told(GgoEvent::CLOSED)}, false},
  };
  // The rewarded Google video goes through a shared player, which has to hold this unit's key.
  GgoRewardBasedVideoAd::Player::inst().curVideoKey = "u";
  for (const auto& [platform, format, load, afterShow, isReward] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", platform, format));
    std::vector<bool> flags, videoStates;
    // Set anew for each row, because the callback refers to vectors that live for one turn of the
    // loop.
    ADUtil::inst().calleeVideoStateChange = {this, [&](bool is) { videoStates.push_back(is); }};
    DeployWithGoogle(Document().Alone("u", format, platform));
    trader.Load("u");
    load();
    Settle();
    // Has to follow the deployment, which brings a new scene, and is set directly because the
    // callback given to Show carries no reward flag.
    ADSceneBase::FetchScene("u")->calleeVideoClose = {this, [&](bool is) { flags.push_back(is); }};
    trader.Show("u");
    EXPECT_TRUE(flags.empty());
    for (const Script& step : afterShow) step();
    Settle();

    EXPECT_EQ(flags, std::vector{isReward});
    // The format is compared by address, so rows must use the variable video and not repeat its
    // text. The platform is compared by content, hence the std::string.
    const bool reportsState = format == video && platform != std::string("vendor");
    EXPECT_EQ(videoStates, (reportsState ? std::vector{true, false} : std::vector<bool>{}));
    // Both counters back at zero show that the close was matched to its show; a leftover would
    // spoil the rows that follow.
    EXPECT_EQ(AdMonitor::inst().VideoShowingCnt + AdMonitor::inst().InterstitialShowingCnt, 0);
    EXPECT_EQ(AdReqCenter::inst().LoadingCount(), 0);
  }
}

// The loaded record gives the 3 seconds the request took, the showed record the 5 seconds the ad
// then waited. Game, scene and group appear only from the show onwards; -1 or an empty text stands
// for a value that was not given. The banner's zone is passed to the SDK although no unit is made
// for it.
TEST_F(Networks, AShowIsRecordedWithItsPlaceAndTimes) {
  trader.Deploy(
      Document().Unit("u").Unit("x", "banner").Group("g", {"u"}).Scene("s", {"g"}).Text());
  EXPECT_EQ(colony->zones, (Texts{"u", "x"}));
  EXPECT_FALSE(ADUnitBase::FetchUnit("x"));
  AdAgent::inst()->lastJoinGame = GameName::SUDOKU;
  trader.Load("s");
  Settle(3);
  Answer(Colony::LOADED, "u");
  Settle(5);
  trader.Show("s");

  Texts lines;
  for (const AdRecord& r : records) {
    lines.push_back(fmt::format("{}|{}|{}|{}|{:.0f}|{}|{}|{}", r.strEvent, r.source, r.unit,
                                r.reason, r.loadSec, r.game, r.scene, r.group));
  }
  EXPECT_EQ(lines, (Texts{"ad_request|adcolony|u|2|-1|-1||", "ad_loaded|adcolony|u||3|-1||",
                          "ad_showed|adcolony|u||5|12|s|g", "ad_scene_show|||show|-1|12|s|"}));
}

TEST_F(Networks, MintegralExplainsItsErrorsWithoutItsKey) {
  trader.Deploy(Document()
                    .Alone("v", "reward.video", "mintegral")
                    .Alone("i", "interstitial", "mintegral")
                    .Text());
  trader.Load("v");
  mintegral->rewardEvents.Raise({Mint::LOADED});
  Settle();
  trader.Show("v");
  mintegral->rewardEvents.Raise({Mint::SHOWN_FAILED, "oops"});
  Settle();
  // Changed after the video's error was recorded, so that text still names the local network. The
  // interstitial now fails without adding an ad_error of its own.
  host::Device::inst().reachability = host::NetworkReachability::NOT_REACHABLE;
  trader.Load("i");
  Settle();

  EXPECT_TRUE(ADUnitBase::FetchUnit("i")->failed());
  EXPECT_EQ(Take("ad_error", &AdRecord::reason),
            Texts{"mt:show2:netstate:VIA_LOCAL_NETWORK:oops:app:v"});
  EXPECT_EQ(AdReqCenter::inst().LoadingCount(), 0) << "a failed show answers no load";
}

// "u" has loaded, but the shared player is occupied under another key, so the group goes on and
// requests "next".
TEST_F(Networks, AGroupPassesOverAVideoWhosePlayerIsTaken) {
  DeployWithGoogle(Document()
                       .Unit("u", "reward.video", "admob")
                       .Unit("next", "reward.video")
                       .Group("g", {"u", "next"})
                       .Scene("s", {"g"}));
  auto& player = GgoRewardBasedVideoAd::Player::inst();
  player.curVideoKey = "another";
  player.isOccupied = true;
  Tell(GgoEvent::LOADED);
  trader.Load("s");
  EXPECT_EQ(Requests(), Texts{"next"});
}

}  // namespace
}  // namespace cabinet::Ad
