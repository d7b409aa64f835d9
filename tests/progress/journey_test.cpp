#include <gtest/gtest.h>

#include "UI/Common/UIAdaptiveAdFrame.h"
#include "ads/ad_trap.h"
#include "ads/mediation/native_ad.h"
#include "levels/play.h"
#include "lobby/brain/brain_model.h"
#include "lobby/roulette/roulette_model.h"
#include "platform/host/prefs.h"
#include "platform/host/screen.h"
#include "platform/toolkit/root.h"
#include "progress/char_model.h"
#include "progress/game.h"
#include "progress/game_play_monitor.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"
#include "support/app_test.h"
#include "ui/window_extend.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using enum WindowId;
using GameMode::EASY, GameMode::NORMAL, GameMode::HARD;
using Windows = std::vector<WindowId>;

constexpr GameName GAME = GameName::ONE_LINE;

/// The shell around a game, by touch. Today's daily reward is taken, so that it stays out of the
/// way.
class Journey : public test::AppTest {
 protected:
  void SetUp() override {
    host::Prefs::inst().SetInt("lastRewardTime", host::Calendar::DEFAULT_START.DayOfYear());
    Launch();
  }

  /// From back to front, without the passing effects.
  static Windows Open() {
    Windows ids;
    for (tk::Window* window : tk::Root::inst().Windows()) {
      const WindowId id = static_cast<WindowExtend*>(window)->windowId();
      if (id != COIN_MOVE && id != BRAIN_ADD_EFFECT) ids.push_back(id);
    }
    return ids;
  }
  static int Gold() { return CharModel::inst().gold(); }
  static std::string Stage() { return GameSltInfo::inst().Key(); }
  static int LastStage(GameMode mode) {
    return LobbyModel::inst().GetLevelInfo(mode, GAME).stageNum;
  }

  static void Pass(GameMode mode, int stages) {
    for (int stage = 1; stage <= stages; ++stage) {
      StageModel::inst().UpdateRecord(GAME, LevelOf(mode), stage, 0);
    }
    LobbyModel::inst().SavePassStageNum(GAME, mode, stages);
  }

  /// Taps, and lets whatever follows come to rest.
  void Tap(std::string_view name) {
    driver->Tap(name);
    driver->Wait(2.5f);
  }
  void Back() {
    driver->Back();
    driver->Wait(2);
  }
  void Win() {
    levels::Solve(*driver);
    driver->WaitFor("btnNextStage");
    driver->Wait(0.8f);
  }
  void Win(GameMode mode, int stage) {
    Pass(mode, stage - 1);
    driver->Join({GAME, mode, stage});
    Win();
  }
};

TEST_F(Journey, WinsEarnALevelCoinsAndAGameWhichAllOutlastARelaunch) {
  Tap("lstGames/0");
  Win();
  Tap("btnHome");
  Tap("lstGames/0");
  Tap("lstGameMode/0");
  Tap("lstStage/0/lstStage/2");
  ASSERT_EQ(Open(), Windows{LB_GAME_STAGE}) << "the third stage is still locked";
  Tap("lstStage/0/lstStage/1");
  Win();
  Tap("btnReplay");
  Win();
  EXPECT_EQ(CharModel::inst().exp(), 20) << "a replay earns nothing";
  Tap("btnNextStage");
  ASSERT_EQ(Stage(), "1_3");
  Win();
  EXPECT_EQ(driver->Get("frmLevel/txtLevel").Text(), "2");
  EXPECT_EQ(driver->Get("txtRewardCoin").Text(), "+30");
  EXPECT_FALSE(driver->Find("btnReward"));

  Tap("btnHome");
  ASSERT_EQ(Open(), (Windows{LOBBY, GAME_OPEN}));
  Tap("btnPlayRightNow");
  EXPECT_EQ(Open(), Windows{LB_GAME_MODE});
  EXPECT_EQ(GameSltInfo::inst().name, GameName::PLUMBER);

  driver->Relaunch();
  driver->SkipSplash();
  EXPECT_EQ(Open(), Windows{LOBBY});
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(CharModel::inst().level(), 2);
  EXPECT_EQ(LobbyModel::inst().FetchPassCount(), 3);
  EXPECT_EQ(LobbyModel::inst().GetUnlockState(GameName::PLUMBER), UnlockState::UNLOCK);
}

TEST_F(Journey, EachBackPressLeavesExactlyOneScreen) {
  driver->Join({GAME, EASY, 2});
  Back();
  EXPECT_EQ(Open(), Windows{LB_GAME_STAGE});
  Back();
  Tap("lstGameMode/2");
  ASSERT_EQ(Open(), (Windows{LB_GAME_MODE, LB_GAME_MODE_UNLOCK}));
  Back();
  EXPECT_EQ(Open(), Windows{LB_GAME_MODE});
  Back();
  EXPECT_EQ(Open(), Windows{LOBBY});
}

TEST_F(Journey, ADialogOpenedJustAfterAStageTapKeepsTheStageListUnderIt) {
  driver->Join({GAME, EASY, 2});
  Back();
  ASSERT_EQ(Open(), Windows{LB_GAME_STAGE});
  // Within the moment before the stage opens, a second tap opens a dialog.
  driver->Tap("lstStage/0/lstStage/0");
  Game::ShowConfirmWindow("?");
  driver->Wait(1);
  EXPECT_EQ(Open(), (Windows{LB_GAME_STAGE, CONFIRM}));
  EXPECT_FALSE(LobbyUtils::IsInGame());

  WindowManager::Close(CONFIRM);
  driver->Wait(1);
  Tap("lstStage/0/lstStage/0");
  EXPECT_TRUE(LobbyUtils::IsInGame()) << "a tap with no dialog after it still joins";
}

TEST_F(Journey, AStageThatCannotBePlayedLeavesThePlayerOnAUsableScreen) {
  constexpr int MISSING = 9999;
  const auto join = [&](GameName game) {
    LobbyUtils::JoinGame(MISSING, EASY, game);
    driver->Wait(1);
    EXPECT_FALSE(std::exchange(log.problems, {}).empty()) << EnumName(game);
  };
  join(GameName::FLOW);
  EXPECT_EQ(Open(), Windows{LOBBY}) << "the screen that the player came from stays";

  for (const GameName game : std::vector(LobbyModel::inst().lstGames)) {
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(MISSING, EASY, game);
    driver->Wait(1);
    EXPECT_TRUE(Open() == Windows{LB_GAME_STAGE} || Open() == Windows{LOBBY}) << EnumName(game);
  }
  WindowManager::CloseAllWindow();
  join(GameName::GEAR);
  EXPECT_EQ(Open(), Windows{LOBBY}) << "a game that is not listed has no stages to go back to";
}

TEST_F(Journey, ANativeAdCoversItsPanelUntilThePlayerMovesOn) {
  struct FakeAd : Ad::INativeWrapper {
    void Show() override {}
    void Show(int, int, int w, int h, Ad::NATIVE_STYLE) override { size = {w, h}; }
    void Dispose() override { ++disposals; }
    Ad::AD_CHANNEL GetAdChannel() const override { return {}; }
    IVec2 size{};
    int disposals = 0;
  };
  const auto ad = std::make_shared<FakeAd>();
  host::Screen::inst().dpi = 320;
  Win(EASY, 2);
  auto& panel = driver->Get<UI::Common::UIAdaptiveAdFrame>("frmAd");
  panel.SetNativeAd(ad);
  panel.Init();
  EXPECT_EQ(ad->size, IVec2(panel.Size() / 2.f));
  driver->Tap("btnNextStage");
  EXPECT_EQ(ad->disposals, 1);
  driver->Wait(1);
  EXPECT_EQ(ad->disposals, 1);
}

TEST_F(Journey, LeavingRightAfterAWinKeepsItAndOpensNothingLater) {
  driver->Join({GAME, EASY, 10});
  GamePlayMonitor::CompleteGame(1);
  driver->Back();
  driver->Wait(6);
  EXPECT_EQ(Open(), Windows{LB_GAME_STAGE});
  EXPECT_TRUE(StageModel::inst().HasPassed(GAME, EASY, 10));
  EXPECT_EQ(BrainModel::inst().totalBrainValue(), 2);
}

TEST_F(Journey, ThreeTipsAreFreeThenOneCostsFiftyThenAVideoIsOffered) {
  CharModel::inst().AddGold(99);
  for (const int goldAfter : {99, 99, 99, 49, 49}) {
    driver->Join({GAME, NORMAL, 5});
    ASSERT_EQ(Open(), Windows{OL_PLAY});
    Tap("comAdTips");
    EXPECT_EQ(Gold(), goldAfter);
  }
  EXPECT_EQ(Open(), (Windows{OL_PLAY, AD_EARN_COIN}));
}

TEST_F(Journey, AGamesTrialComesByVideoAndOnlyCoinsLeadBeyondIt) {
  LobbyModel::inst().SaveUnlockState(GAME, UnlockState::LOCK);
  Tap("lstGames/0");
  Tap("btnFreeUnlock");
  EXPECT_EQ(Open(), Windows{OL_PLAY});

  Win(EASY, 5);
  Tap("btnNextStage");
  ASSERT_EQ(Open(), (Windows{LOBBY, GAME_UNLOCK}));
  Tap("btnTry");
  Tap("lstGameMode/1");
  ASSERT_EQ(Open(), (Windows{LB_GAME_MODE, GAME_UNLOCK}));
  EXPECT_FALSE(driver->Find("btnTry") || driver->Find("btnFreeUnlock"));
}

TEST_F(Journey, AGameIsBoughtOnlyWithEnoughCoinsAndAfterAQuestion) {
  constexpr GameName PRICED = GameName::PLUMBER;
  const int price = LobbyModel::inst().GetGameBrief(PRICED).unlockCoin;
  int unlocks = 0;
  WindowManager::Open(GAME_UNLOCK, PRICED, Action(UNOWNED, [&] { ++unlocks; }), Action());
  CharModel::inst().AddGold(price - 1);
  Tap("btnCoinUnlock");
  EXPECT_EQ(Open(), (Windows{LOBBY, GAME_UNLOCK, PURCHASE}));
  WindowManager::Close(PURCHASE);

  CharModel::inst().AddGold(1);
  Tap("btnCoinUnlock");
  Tap("btnCancel");
  EXPECT_EQ(Gold(), price);
  Tap("btnCoinUnlock");
  Tap("btnConfirm");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(LobbyModel::inst().GetUnlockState(PRICED), UnlockState::UNLOCK);
}

TEST_F(Journey, AModesTrialComesByVideoAndIsBoughtOnceWhenItRunsOut) {
  const LevelInfo info = LobbyModel::inst().GetLevelInfo(HARD, GAME);
  CharModel::inst().AddGold(2 * info.unlockCoin);
  Pass(EASY, 1);
  Tap("lstGames/0");
  Tap("lstGameMode/2");
  Tap("btnFreeUnlock");
  ASSERT_EQ(Open(), Windows{LB_GAME_STAGE});
  EXPECT_EQ(driver->Get<tk::Component>("lstStage/0/lstStage").ChildCount(), info.freeUnlock);

  Win(HARD, info.freeUnlock);
  Tap("btnNextStage");
  EXPECT_FALSE(driver->Find("btnFreeUnlock"));
  Tap("btnClose");
  ASSERT_EQ(Open(), Windows{LB_GAME_STAGE});

  Tap("btnUnlock");
  Tap("btnCoinUnlock");
  driver->Tap("btnConfirm");
  driver->Tap("btnCoinUnlock");
  driver->Wait(1);
  EXPECT_EQ(Open(), Windows{LB_GAME_STAGE});
  EXPECT_EQ(Gold(), info.unlockCoin);
  EXPECT_EQ(driver->Get<tk::Component>("lstStage/0/lstStage").ChildCount(), info.stageNum);
}

TEST_F(Journey, TheEndOfAModeIsCelebratedAndDecliningEveryOfferLeavesAScreen) {
  Win(HARD, LastStage(HARD));
  driver->WaitFor("btnNext");
  driver->Wait(1);
  Tap("btnNext");
  ASSERT_EQ(Open(), (Windows{OL_PLAY, FINISH, BRAIN_RANK}));
  Tap("btnClose");
  Tap("btnNextStage");
  ASSERT_EQ(Open(), (Windows{OL_PLAY, LB_EXTEND_GAME_ACTIVE}));
  Tap("btnPlayNextTime");
  EXPECT_EQ(Open().back(), LB_GAME_MODE_UNLOCK);
  Back();
  EXPECT_EQ(Open(), Windows{LB_GAME_MODE});
}

TEST_F(Journey, TheVideoAfterAWinMovesOnOneStagePaysAndRestsTheOffer) {
  for (int i = 0; i < 4; ++i) Ad::AdTrap::inst().CountTrapTick(Ad::AD_TRAP_TYPE::FIRST_PASS_FINISH);
  Win(EASY, 2);
  Tap("btnWatchVideo");
  Tap("btnReceive");
  EXPECT_EQ(Gold(), 25);
  EXPECT_EQ(Stage(), "1_3");
  Win();
  EXPECT_FALSE(driver->Find("btnWatchVideo"));
}

TEST_F(Journey, TheWheelShowsAfterThreeTriesAndBrieflyOnTheNextStage) {
  const auto shows = [&] { return driver->Get("btnRoulette").IsTouchable(); };
  driver->Join({GAME, EASY, 2});
  for (int tries = 1; tries <= 3; ++tries) {
    RouletteModel::inst().AddTry();
    EXPECT_EQ(shows(), tries == 3);
  }
  driver->Join({GAME, EASY, 3});
  driver->Wait(9);
  EXPECT_TRUE(shows());
  driver->Wait(2);
  EXPECT_FALSE(shows());
}

TEST_F(Journey, AnUnfinishedStageIsOfferedAfterARelaunch) {
  driver->Join({GAME, NORMAL, 3});
  driver->Relaunch();
  driver->SkipSplash();
  driver->Wait(1);
  Tap("btnOK");
  EXPECT_EQ(Open(), Windows{OL_PLAY});
  EXPECT_EQ(Stage(), "2_3");
}

}  // namespace
}  // namespace cabinet
