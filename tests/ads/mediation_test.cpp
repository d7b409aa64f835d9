/*
 * Plays out ad mediation against a network whose answers the tests feed in by hand. A document of
 * units, groups and scenes is deployed, scenes are loaded and shown, and the results are read back
 * as requests, outcomes and records. Reading requests or outcomes also uses them up, so an
 * expectation covers what came since the last reading. The mediation objects are singletons, so a
 * deployment replaces state that all of them share.
 */
#include "ads/ad_bench.h"
#include "ads/mediation/ad_center.h"
#include "ads/mediation/ad_monitor.h"
#include "ads/mediation/ad_req_center.h"
#include "ads/placement_ids.h"
#include "core/time_manager.h"
#include "platform/engine/resources.h"
#include "platform/host/prefs.h"
#include "support/log_capture.h"

namespace cabinet::Ad {
namespace {

using Mediation = AdBench;

int InFlight() { return AdReqCenter::inst().LoadingCount(); }

// Country codes match by exact case, so "CN" takes the group "own" and passes over "cn". An
// unknown platform becomes GOOGLE, a format of plain "video" becomes NONE, and an omitted reqcd is
// filled in as 35 for the rewarded video but stays 0 for the native interstitial.
TEST_F(Mediation, ADocumentIsNormalisedForItsCountry) {
  auto cfg = ParseAdCfg(R"({"unitStandLoadSec": 5, "groups": [],
    "scenes": [{"code": "s", "groups": [{"group": "all"}], "countries": [
      {"code": "cn", "groups": [{"group": "lower"}]}, {"code": "CN", "groups": [{"group": "own"}]}]}],
    "units": [{"code": "a", "platform": "FaceBook", "format": "Reward.Video"},
              {"code": "b", "platform": "facebook", "format": "video", "reqcd": 12},
              {"code": "c", "platform": "unheard of", "format": "native.interstitial"}]})");
  ASSERT_TRUE(cfg);
  ADUtil::inst().curCountryCode = "CN";
  ADUtil::inst().FormatAdCfg(*cfg);

  EXPECT_EQ(cfg->scenes[0].code, "s");
  EXPECT_EQ(cfg->scenes[0].groups.at(0).group, "own");
  const auto traits = [&](int i) {
    return fmt::format("{} {} {}", cfg->units[i].adChannel, cfg->units[i].adType,
                       cfg->units[i].reqcd);
  };
  EXPECT_EQ((Texts{traits(0), traits(1), traits(2)}),
            (Texts{"FACEBOOK VIDEO 35", "FACEBOOK NONE 12", "GOOGLE NATIVE_INTERSTITIAL 0"}));
  Settle(7);
  EXPECT_TRUE(ADUtil::inst().IsUnitLoadOvertime(1));
}

// The last text declares the unit "new" twice, once through Alone and once through Unit. Comparing
// the pointer to "old" shows that the earlier deployment was left in place, not rebuilt with equal
// content.
TEST_F(Mediation, AMalformedDocumentChangesNothing) {
  trader.Deploy(Document().Alone("old").Text());
  const ADUnitBase* old = ADUnitBase::FetchUnit("old");
  for (const std::string& text : Texts{
           "{", "[]", R"({"scenes": [{"code": "new"}], "groups": []})",
           R"({"scenes": [{"code": "new"}], "groups": [], "units": [{"code": "u", "format": ""}]})",
           R"({"scenes": [{"code": "new", "groups": 3}], "groups": [], "units": []})",
           Document().Alone("new").Unit("new").Text()}) {
    test::LogCapture log;
    trader.Deploy(text);
    EXPECT_EQ(log.problems.size(), 1u) << text;
    EXPECT_EQ(ADUnitBase::FetchUnit("old"), old) << text;
    EXPECT_FALSE(ADSceneBase::FetchScene("new")) << text;
  }
}

TEST_F(Mediation, TheShippedSettingsCanBeUsed) {
  trader.Deploy(engine::Resources::inst().Load<engine::TextAsset>("cfg/AdCfg")->text);
  AdAgent::inst()->AppStart();
  EXPECT_EQ(Requests(), (Texts{"interstitial_iron", "video_iron"}));
  EXPECT_TRUE(ADCfg::Load().google.Contains("banner"));
}

/// Six units that fill the queue, and three that wait with the weights 1, 5 and 3.
Document Crowd() {
  // Scene order and weight order differ on purpose: the waiting units are listed as 1, 5, 3 but
  // should start as 5, 3, 1.
  Document document;
  for (const char* code : {"a", "b", "c", "d", "e", "f"}) document.Alone(code);
  for (int weight : {1, 5, 3})
    document.Alone(fmt::format("w{}", weight), "interstitial", "adcolony", weight);
  return document.Scene("all", {"a", "b", "c", "d", "e", "f", "w1", "w5", "w3"});
}

// Six loads may run at once, and the second Load adds no duplicates. When "a" loads, its slot goes
// to w5; its later expiry frees nothing, so b to f and w5 still make six. A failure and a success
// then free two slots, for w3 and w1.
TEST_F(Mediation, LoadsStartByWeightUnderTheCap) {
  trader.Deploy(Crowd().Text());
  trader.Load("all");
  trader.Load("all");
  EXPECT_EQ(Requests(), (Texts{"a", "b", "c", "d", "e", "f"}));

  Answer(Colony::LOADED, "a");
  EXPECT_EQ(Requests(), Texts{"w5"});
  Answer(Colony::EXPIRING, "a");
  EXPECT_EQ(Requests(), Texts{}) << "an expiry answers no load";
  EXPECT_EQ(InFlight(), 6);
  Answer(Colony::REQUEST_FAILED, "b");
  Answer(Colony::LOADED, "c");
  EXPECT_EQ(Requests(), (Texts{"w3", "w1"}));
}

TEST_F(Mediation, StuckLoadsRaiseTheCapUntilOneAnswers) {
  trader.Deploy(Crowd().Text());
  trader.Load("all");
  Requests();
  // The cap rises once 60 seconds pass without an answer: 59 is too early, 59 + 2 = 61 lets a
  // seventh load start. The answer for "a" leaves six running and puts the cap back to six, so w3
  // has to wait for the answer for "b".
  Settle(59);
  EXPECT_EQ(Requests(), Texts{});
  Settle(2);
  EXPECT_EQ(Requests(), Texts{"w5"});
  Answer(Colony::LOADED, "a");
  EXPECT_EQ(Requests(), Texts{});
  Answer(Colony::LOADED, "b");
  EXPECT_EQ(Requests(), Texts{"w3"});
}

// The unknown group "missing" and the unit "none", which makes no request, are both passed over.
// Once both real units have failed the scene reports CD. After 11 seconds "second" has finished
// its rest of 10 while "first" still has most of its 30 left, so "second" alone is requested.
TEST_F(Mediation, AFailedUnitHandsOverToTheNextAndRests) {
  trader.Deploy(Document()
                    .Unit("first", "interstitial", "adcolony", 0, 30)
                    .Unit("none", "interstitial", "facebook")
                    .Unit("second", "interstitial", "adcolony", 0, 10)
                    .Group("g", {"first", "none", "second"})
                    .Scene("s", {"missing", "g"})
                    .Text());
  ADSceneBase& scene = *ADSceneBase::FetchScene("s");
  EXPECT_EQ(scene.LoadGroup(), LoadResult::ADD);
  EXPECT_EQ(scene.LoadGroup(), LoadResult::EXIST);
  Answer(Colony::REQUEST_FAILED, "first");
  EXPECT_EQ(Requests(), (Texts{"first", "second"}));

  test::LogCapture log;
  Answer(Colony::REQUEST_FAILED, "second");
  EXPECT_TRUE(log.Mentions("All unit Failed"));
  EXPECT_EQ(scene.LoadGroup(), LoadResult::CD);
  Settle(11);
  Ready("s", "second");
  EXPECT_EQ(Requests(), Texts{"second"});
  trader.Show("s");
  EXPECT_EQ(Take("ad_showed"), Texts{"second"});
}

TEST_F(Mediation, ACloseCallbackMayBeginTheNextShow) {
  trader.Deploy(Document().Alone("a").Alone("b").Group("g", {"a", "b"}).Scene("s", {"g"}).Text());
  Ready("a", "a");
  Ready("b", "b");
  int closes = 0;
  // The outer callback starts a show that registers the inner one. Were the scene to clear its
  // callback after calling it instead of before, the inner one would be lost and closes would stay
  // 0.
  trader.Show("s", Action(this, [&] { trader.Show("s", Action(this, [&] { ++closes; })); }));
  Answer(Colony::CLOSED, "a");
  EXPECT_EQ(closes, 0);
  Answer(Colony::CLOSED, "b");
  EXPECT_EQ(closes, 1);
}

// A new deployment starts on a cooldown of 2 x 30 seconds, so 58 fails and 58 + 3 = 61 shows. The
// close comes 20 seconds into the show: 29 more would be 49 from its start, yet still fails.
// MarkGroupsOnCD starts another 30, which 29 + 2 outlasts.
TEST_F(Mediation, GroupsOfEqualCooldownShareIt) {
  trader.Deploy(Document()
                    .Unit("a")
                    .Unit("b")
                    .Group("a", {"a"}, 30)
                    .Group("b", {"b"}, 30)
                    .Scene("a", {"a"})
                    .Scene("b", {"b"})
                    .Text());
  Ready("a", "a");
  Ready("b", "b");
  const auto showAfter = [&](float seconds, const char* scene) {
    Settle(seconds);
    trader.Show(scene);
    return Outcomes().at(0);
  };
  EXPECT_EQ(showAfter(58, "a"), "fail") << "a fresh cooldown lasts twice its length";
  EXPECT_EQ(showAfter(3, "a"), "show");
  Settle(20);
  Answer(Colony::CLOSED, "a");
  EXPECT_EQ(showAfter(29, "b"), "fail") << "it counts from the close";
  Settle(2);
  AdAgent::MarkGroupsOnCD();
  EXPECT_EQ(showAfter(29, "b"), "fail");
  EXPECT_EQ(showAfter(2, "b"), "show");
  EXPECT_EQ(AdAgent::ItstShowedTotalCnt(), 2);
}

// With a limit of 1, the scene requests just "a" until "a" has really been shown once; after that
// "b" is loaded as well. The count is kept in the prefs, and a failed show leaves it at 0.
TEST_F(Mediation, ALimitedGroupLoadsAloneUntilItsLimitAndCountsOnlyRealShows) {
  trader.Deploy(Document().Alone("a").Alone("b").Scene("s", {"a", "b"}, 1).Text());
  const auto count = [] { return host::Prefs::inst().GetInt("AD_s_a_ONLY"); };
  int closes = 0;
  trader.Load("s");
  trader.Show("s", Action(this, [&] { ++closes; }));
  EXPECT_EQ(Outcomes(), Texts{"fail"});
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(Requests(), Texts{"a"});

  Answer(Colony::LOADED, "a");
  trader.Show("s");
  Answer(Colony::CLOSED, "a");
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(closes, 0) << "the failed show's callback is dropped";
  trader.Load("s");
  EXPECT_EQ(Requests(), (Texts{"a", "b"}));
}

// The deployment happens inside a close callback, while b to f and w5 are loading and w1 and w3
// wait. The late failure of "b" then belongs to a unit that is gone. Two listeners remain, for w1
// and n, and w1 keeps its place in the queue because the new document has that code too.
TEST_F(Mediation, DeployingAgainLetsGoOfTheOldUnits) {
  trader.Deploy(Crowd().Text());
  trader.Load("all");
  Answer(Colony::LOADED, "a");
  const auto next = Document().Alone("w1").Alone("n").Scene("all", {"n"}).Text();
  trader.Show("a", Action(this, [&] { trader.Deploy(next); }));
  Requests();
  colony->events.Raise({Colony::CLOSED, "a"});
  Frame();
  colony->events.Raise({Colony::REQUEST_FAILED, "b"});
  Settle();

  EXPECT_EQ(colony->events.ListenerCount(), 2u);
  EXPECT_EQ(Requests(), Texts{"w1"}) << "w3 waited too, but is no more";
  EXPECT_EQ(InFlight(), 1);
  trader.Load("all");
  EXPECT_EQ(Requests(), Texts{"n"});
}

/// Stands for the banner and native formats, which no network serves.
struct OwnUnit : ADUnitBase, INativeUnit {
  struct View : INativeWrapper {
    void Show() override {}
    void Dispose() override {}
    AD_CHANNEL GetAdChannel() const override { return AD_CHANNEL::WMAD; }
    void Show(int, int, int, int, NATIVE_STYLE) override {}
  };
  std::shared_ptr<INativeWrapper> PopAsWrapper() override { return std::make_shared<View>(); }
  void HideBanner() override { ++hides; }
  void Abandon() { _abandoned = true; }

  // Takes the steps of a deployment one by one so that it can pass its own generator, which makes
  // every unit an OwnUnit whatever its platform. The document must parse, as the result is used
  // unchecked.
  static void Deploy(const Document& document) {
    AdCfg cfg = *ParseAdCfg(document.Text());
    ADUtil::inst().FormatAdCfg(cfg);
    ADCenter::inst().DeployAd(cfg, &GenUint<OwnUnit>);
  }
  // Valid only after OwnUnit::Deploy, since the cast is not checked. Look a unit up again after it
  // may have been rebuilt.
  static OwnUnit& Of(const char* code) { return static_cast<OwnUnit&>(*FetchUnit(code)); }

  int hides = 0;
};

// No Load is called here: AppStart leads to the first request, the failure of "a" to that of "b",
// and "a" is requested again after "b" has closed. An abandoned unit is removed on its close,
// whereas a failed one is set up afresh.
TEST_F(Mediation, ABannerGroupRebuildsItsFailuresAndReloadsByItself) {
  OwnUnit::Deploy(Document()
                      .Unit("a", "banner")
                      .Unit("b", "banner")
                      .Group("g", {"a", "b"})
                      .Scene("scn_banner", {"g"}));
  AdAgent::inst()->AppStart();
  OwnUnit::Of("a").OnError("no fill");
  Settle();
  EXPECT_TRUE(OwnUnit::Of("a").isInit());
  OwnUnit::Of("b").OnLoaded();
  trader.Show("scn_banner");
  trader.HideBanner("scn_banner");
  EXPECT_EQ(OwnUnit::Of("a").hides, 0);
  EXPECT_EQ(OwnUnit::Of("b").hides, 1);

  OwnUnit::Of("b").Abandon();
  OwnUnit::Of("b").OnClose();
  Settle();
  EXPECT_FALSE(ADUnitBase::FetchUnit("b"));
  TimeManager::Update(31);
  EXPECT_EQ(Requests(), (Texts{"a", "b", "a"}));
}

// The callback runs for both shows, so a receiver has to check its view before using it.
TEST_F(Mediation, ANativeSceneHandsOverAViewOnlyWhenOneIsReady) {
  OwnUnit::Deploy(Document().Alone("n", "native"));
  std::vector<bool> hadView;
  const auto show = [&] {
    trader.ShowNative("n", {this, [&](std::shared_ptr<INativeWrapper> view) {
                              hadView.push_back(view && view->Cvt2Native<OwnUnit::View>());
                            }});
  };
  show();
  OwnUnit::Of("n").OnLoaded();
  show();
  EXPECT_EQ(hadView, (std::vector{false, true}));
  EXPECT_EQ(Outcomes(), (Texts{"fail", "show"}));
}

// The whole scene object goes, not just the added component, which is why the handle turns false.
TEST_F(Mediation, ASecondAgentGivesWayToTheFirst) {
  const AdAgent* first = AdAgent::inst();
  const Handle second = New<engine::SceneObject>();
  second->AddComponent<AdAgent>();
  Settle();
  EXPECT_FALSE(second);
  EXPECT_EQ(AdAgent::inst(), first);
}

// At 320 dpi two pixels make one unit, so 1080 gives 540. A height of 1439 is 719.5 and counts as
// 720, enough for a banner of 90; 1438 gives 719 and so 50, and 800 gives 400 and so 32. The
// bottom position is the height less 50, as in 960 - 50 = 910.
TEST(AdUtil, BannersAreMeasuredInDeviceIndependentUnits) {
  struct Case {
    int height, bottom, smartHeight;
  };
  for (auto [height, bottom, smartHeight] :
       {Case{1920, 910, 90}, {1439, 670, 90}, {1438, 669, 50}, {800, 350, 32}}) {
    ADUtil& util = ADUtil::inst();
    util.Init({.ScreenWidth = 1080, .ScreenHeight = height, .ScreenDpi = 320});
    EXPECT_EQ(util.BannerWidthInDp(), 540);
    EXPECT_EQ(util.BannerBottomPosInDp(), bottom);
    EXPECT_EQ(util.CalSmartBannerHeightInDp(), smartHeight);
  }
}

TEST(AdUtil, AHostWithoutHooksGetsAFailedShowAndNoMore) {
  ADTrader::inst().Deploy(Document().Alone("a").Scene("s", {"a"}, 1).Text());
  ADTrader::inst().Load("s");
  ADUnitBase::FetchUnit("a")->OnError("no fill");
  // The optional tells a callback that never ran from one that ran with false.
  std::optional<bool> flag;
  ADSceneBase::FetchScene("s")->calleeVideoClose = {UNOWNED, [&](bool earned) { flag = earned; }};
  ADTrader::inst().Show("s");
  EXPECT_EQ(flag, false);
}

}  // namespace
}  // namespace cabinet::Ad
