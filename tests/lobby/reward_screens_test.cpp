/*
 * Plays the reward windows through the app and compares the gold and tips gained with what the
 * screen promised. Coins usually pass through a pop-up, while a tip arrives as a message that the
 * fixture counts. For the wheels, Rig fixes the next draw and AwaitPrize waits for the result and
 * reads the label under the pointer. Several tests relaunch or leave halfway, to show that a prize
 * is neither lost nor paid twice.
 */
#include "UI/Mission/UIMissionRender.h"
#include "core/message.h"
#include "lobby/mission/mission_manager.h"
#include "lobby/reward/coin_reward.h"
#include "lobby/roulette/roulette_draw.h"
#include "lobby/roulette/roulette_model.h"
#include "lobby_app_test.h"
#include "platform/base/random.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/list.h"
#include "progress/daily_data_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {
namespace {

using enum WindowId;
constexpr char TIP_LABEL[] = "×1";

class RewardScreens : public test::LobbyAppTest, public Tracked {
 protected:
  RewardScreens() {
    // A tip prize opens no window, so this counter is how the tests notice it.
    Message::AddListener(MsgType::FREE_USE_TIP, {this, [this] { ++tips; }});
  }

  /// Waits until the wheel gives its prize, and reads the label that stands under the pointer.
  std::string AwaitPrize() {
    const int tipsBefore = tips;
    const auto isGiven = [&] {
      return tips > tipsBefore || WindowManager::IsOpened(COIN_ACHIEVE) ||
             WindowManager::IsOpened(ROULETTE_REWARD);
    };
    std::string shown;
    const auto watch = [&] {
      // Runs again and again while the wheel turns, so shown ends as the last label seen above the
      // hub, where y is smaller. Once the prize is given the labels are no longer read, because
      // the wheel's window may have closed.
      for (int item = 1; item <= 6 && !isGiven(); ++item) {
        const tk::Widget& label = app.Get(fmt::format("frmItem{}/txtReward", item));
        const Vec2 fromHub = label.GlobalBox().Center() - app.Get("frmItems").GlobalBox().Center();
        if (std::abs(fromHub.x) < 1 && fromHub.y < 0) shown = label.Text();
      }
      return isGiven();
    };
    app.WaitUntil(watch, "the prize");
    app.Wait(0.4f);
    return shown;
  }

  /// Seeds the random source so that the next draw wins the slot.
  static void Rig(const RouletteTable& table, int slot) {
    // Tries seeds 0, 1, 2 and so on until the first draw wins the slot, then installs a fresh
    // source with that seed. A draw made before the spin would use up the rigged number, and a
    // slot without a share would keep this searching for ever.
    std::uint64_t seed = 0;
    while (PickRouletteSlot(table, Random(seed).Range(0.f, 1.f)) != slot) ++seed;
    Instance<Random>() = Random(seed);
  }

  int tips = 0;
};

TEST_F(RewardScreens, APrizeIsPaidOnceHoweverItsPopUpGoesAway) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"collect", [&] { Tap("btnReceive"); }},
      {"close button", [&] { Tap("btnClose"); }},
      {"quit", [&] { Relaunch(); }},
      {"restart", [&] { LobbyUtils::RestartGame(); }},
  };
  for (const auto& [name, leave] : ways) {
    const int before = Gold();
    AwardCoins(40, ObtainType::OT_ROULETTE);
    AwardCoins(2, ObtainType::OT_ROULETTE);
    app.Wait(0.4f);
    EXPECT_EQ(Text("txtContent"), "+40");
    // The pop-up is taken by the 40, so the 2 are paid at once and the 40 wait until it goes away.
    EXPECT_EQ(Gold(), before + 2) << "the second prize has no pop-up to wait for";
    leave();
    // Gives the flying coins time to land before the final count.
    app.Wait(3);
    EXPECT_EQ(Gold(), before + 42) << name;
    EXPECT_FALSE(WindowManager::IsOpened(COIN_MOVE)) << name;
  }
}

TEST_F(RewardScreens, AMissionCountsIsClaimedAndPaysOnce) {
  Open(MISSION);
  EXPECT_FALSE(app.Get("btnAllReward").IsEnabled());
  EXPECT_FALSE(app.Find("lstMission/0/btnReward"));

  Win(GameName::FLOW, GameMode::EASY, 3);
  // The mission window stayed open during the wins; this frame lets the row show its button.
  app.Step();
  Tap("lstMission/0/btnReward");
  Tap("btnReceive");
  EXPECT_EQ(Gold(), 15);
  EXPECT_FALSE(app.Find("lstMission/0/btnReward"));
  // The claimed row moves on to its next stage, which three wins do not reach. The other 15 coins
  // come from what the button for claiming the rest still finds.
  EXPECT_EQ(Text("lstMission/0/txtMissionDesc"), "Solve 8 new puzzles today");

  Tap("btnAllReward");
  Tap("btnReceive");
  EXPECT_EQ(Gold(), 30);
  Relaunch();
  Open(MISSION);
  EXPECT_FALSE(app.Get("btnAllReward").IsEnabled());
}

TEST_F(RewardScreens, AMissionRowKeepsItsRewardMarkAndButtonApart) {
  for (int video = 0; video < 5; ++video) {
    MissionManager::inst().GoToCompleteMission("daily_videos");
    WindowManager::CloseAllWindow();
  }
  EXPECT_TRUE(MissionManager::inst().TryGetAllMissionReward());
  Open(MISSION);
  const auto& rows = app.Get<tk::List>("lstMission");
  int finished = 0;
  for (const tk::Widget* child : rows.Children()) {
    const auto* row = dynamic_cast<const UI::Mission::UIMissionRender*>(child);
    // The list may hold children that are no mission rows, or rows not shown.
    if (!row || !row->IsShown()) continue;
    SCOPED_TRACE(row->txtMissionName->Text());
    finished += row->ctrlComplete->Page() == "COMPLETE" && row->btnReward->IsShown();
    const tk::Component& column = *row->btnReward->Parent();
    std::vector<Rect> parts;
    for (const tk::Widget* part : column.Children()) {
      if (part->IsShown()) parts.push_back(part->GlobalBox());
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // Checks both corners; the far one is moved in by one so that a part ending exactly at the
      // row's edge still counts as inside.
      EXPECT_TRUE(row->GlobalBox().Contains(parts[i].position) &&
                  row->GlobalBox().Contains(parts[i].Max() - 1.f));
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        // Growing both boxes by 4 also fails parts that stand too close without touching.
        EXPECT_FALSE(parts[i].Grown(4).Overlaps(parts[j].Grown(4))) << i << " and " << j;
      }
    }
  }
  EXPECT_EQ(finished, 1) << "the video mission, finished, keeps its button";
}

TEST_F(RewardScreens, SevenDaysClimbTheLadderAndTheEighthStartsAgain) {
  // Closing the window on the second day still pays its 30, and the third day's 70 is the doubled
  // 35. The eighth day is back at 25.
  const std::pair<const char*, int> days[] = {
      {"btnObtain", 25}, {"btnClose", 30},  {"btnDouble", 70},  {"btnObtain", 40},
      {"btnObtain", 45}, {"btnObtain", 50}, {"btnObtain", 100}, {"btnObtain", 25}};
  const auto comeHome = [&] {
    WindowManager::CloseAllWindow();
    LobbyUtils::GoToLobby();
    app.Wait(0.4f);
  };
  for (const auto& [button, coins] : days) {
    const int before = Gold();
    comeHome();
    Tap(button);
    Tap("btnReceive");
    EXPECT_EQ(Gold() - before, coins);
    // The second visit on the same day must offer nothing more. The relaunch then moves the
    // calendar on by a day.
    comeHome();
    EXPECT_EQ(OpenWindows(), Ids{LOBBY});
    Relaunch(1);
  }
}

TEST_F(RewardScreens, EveryWheelPaysWhatItStopsOn) {
  // Marks the first spin as used: that one gives a tip whatever the draw, which would upset the
  // rigged slots.
  host::Prefs::inst().SetInt("IsFirstRouletteReward", 1);
  for (const auto& [wheel, table] : {std::pair{ROULETTE, RouletteDefine::REWARD_LIST},
                                     {ROULETTE2, RouletteDefine::REWARD_LIST2},
                                     {ROULETTE3, RouletteDefine::REWARD_LIST3}}) {
    for (int slot = 0; slot < 6; ++slot) {
      SCOPED_TRACE(fmt::format("{} slot {}", wheel, slot));
      const int goldBefore = Gold(), tipsBefore = tips;
      DailyDataModel::inst().SetRouletteCoinNotWatchAd(0);
      // Done before opening because the third wheel spins without a press of the start button.
      Rig(table, slot);
      Open(wheel);
      if (wheel != ROULETTE3) app.Tap("btnStartRoulette");
      const std::string shown = AwaitPrize();
      ASSERT_EQ(RouletteModel::inst().rewardIndex(), slot);
      if (wheel == ROULETTE) Tap("btnReward");
      WindowManager::CloseAllWindow();

      // The comparison is worth 1 or 0, so a tip slot must add exactly one tip and a coin slot
      // none.
      EXPECT_EQ(tips - tipsBefore, shown == TIP_LABEL);
      // Holds even where a pop-up was closed rather than confirmed, since closing pays too.
      EXPECT_EQ(std::to_string(Gold() - goldBefore), shown == TIP_LABEL ? "0" : shown);
    }
  }
}

TEST_F(RewardScreens, TheTimeGiftWheelGivesASecondSpinAfterCoinsOnly) {
  Open(ROULETTE2);
  // Both slots hold coins. After the first the wheel stays for another spin, after the second it
  // closes; together they pay 140.
  for (const int slot : {1, 4}) {
    Rig(RouletteDefine::REWARD_LIST2, slot);
    app.Tap("btnStartRoulette");
    EXPECT_FALSE(app.Get("btnStartRoulette").IsEnabled());
    AwaitPrize();
    Tap("btnReceive");
  }
  EXPECT_EQ(Gold(), 140);
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});

  Open(ROULETTE2);
  Rig(RouletteDefine::REWARD_LIST2, 2);
  app.Tap("btnStartRoulette");
  AwaitPrize();
  // A tip ends the visit at once, with no second spin.
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});

  Open(ROULETTE2);
  // Left unrigged, because no prize may arrive whatever the draw.
  app.Tap("btnStartRoulette");
  app.Wait(5);
  Tap("btnBack");
  app.Wait(2);
  EXPECT_EQ(std::pair(Gold(), tips), std::pair(140, 1)) << "leaving forfeits the prize";
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
}

TEST_F(RewardScreens, TheFirstSpinWheelBeginsWithATipAndAVideoEarnsOneMoreSpin) {
  Open(ROULETTE);
  // Nothing is rigged here: the very first spin has to give a tip by itself. The video button then
  // returns to the wheel.
  app.Tap("btnStartRoulette");
  EXPECT_EQ(AwaitPrize(), TIP_LABEL);
  Tap("btnVideoReward");

  Rig(RouletteDefine::REWARD_LIST, 0);
  app.Tap("btnStartRoulette");
  AwaitPrize();
  // After the second spin the same button leads to the coins and not to a third spin, so the lobby
  // is the one window left.
  Tap("btnVideoReward");
  Tap("btnReceive");
  EXPECT_EQ(std::pair(Gold(), tips), std::pair(30, 1));
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
}

TEST_F(RewardScreens, TheTipEffectHoldsTouchesBackAndThenRunsTheTip) {
  WindowManager::Open(USE_TIP_EFFECT, Action{this, [this] { ++tips; }});
  // The effect is still running, so this tap must not reach the lobby; had it done so, the
  // settings would be open at the end.
  app.Tap("btnSetting");
  EXPECT_EQ(tips, 0);
  app.Wait(1);
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(OpenWindows(), Ids{LOBBY});
}

}  // namespace
}  // namespace cabinet
