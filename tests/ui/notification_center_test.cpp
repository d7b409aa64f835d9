/*
 * Checks the reminders that the notification centre hands out, what a tap on one leads to, and the
 * offer to go on with an unfinished level. The tests run the whole app: they store preferences or
 * progress, relaunch, and then look at the reminders, the open windows or the chosen stage in
 * `GameSltInfo`. A relaunch tears down the singletons, so what still holds after it has come from
 * stored data.
 */
#include "ui/notification_center.h"

#include <gmock/gmock.h>

#include "core/time_tool.h"
#include "platform/host/prefs.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "progress/stage_model.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using enum GameMode;
using host::Prefs;
using testing::ElementsAre;

class NotificationCenterTest : public test::AppTest {
 protected:
  NotificationCenter& Center() { return NotificationCenter::inst(); }

  /// The seconds until each reminder.
  std::vector<int> Leave() {
    std::vector<int> delays;
    for (const auto& due : Center().CheckNotification()) {
      delays.push_back(static_cast<int>(due.fireUtc - TimeTool::GetUtcSecond()));
    }
    return delays;
  }

  void Pass(GameName game, GameMode mode, int stages) {
    for (int stage = 1; stage <= stages; ++stage) {
      // Both models are filled, so that the records of the single stages agree with the number
      // passed that the lobby keeps.
      StageModel::inst().UpdateRecord(game, LevelOf(mode), stage, 1);
    }
    LobbyModel::inst().SavePassStageNum(game, mode, stages);
  }
};

TEST_F(NotificationCenterTest, AnUnfinishedLevelIsOfferedOnce) {
  Launch();
  LobbyUtils::SaveLastPlayGame(1, EASY, GameName::FLOW);
  // Showing the offer uses it up: the second relaunch, with nothing played in between, must not
  // open the window again.
  for (const bool isOffered : {true, false}) {
    driver->Relaunch();
    driver->SkipSplash();
    EXPECT_EQ(WindowManager::IsOpened(WindowId::LB_CONTINUE_GAME), isOffered);
  }
}

TEST_F(NotificationCenterTest, AFreeTipIsDueOnceADayAndNothingWhenSwitchedOff) {
  // A word and a negative number are both no time. The first falls back to the present and the
  // second to 0, and each old text is kept under its key with ".unreadable" added.
  Prefs::inst().SetString("LastNotiNewGameUtc", "soon");
  Prefs::inst().SetString("LastGetFreeTipsUtc", "-5");
  Launch();
  EXPECT_EQ(Center().LastGetFreeTipsUtc(), 0u);
  EXPECT_NEAR(Center().LastNotiNewGameUtc(), TimeTool::GetUtcSecond(), 2);
  EXPECT_EQ(Prefs::inst().GetString("LastNotiNewGameUtc.unreadable"), "soon");
  EXPECT_EQ(Prefs::inst().GetString("LastGetFreeTipsUtc.unreadable"), "-5");
  std::erase_if(log.problems, [](const std::string& line) { return line.ends_with("kept aside"); });
  // The free tip is the one due in 300 seconds, as the tap below removes it. The other is 23.5
  // hours away.
  EXPECT_THAT(Leave(), ElementsAre(300, 84600));

  driver->Relaunch();
  Center().OnNotificationClick({NotificationId::FreeTips});
  driver->Relaunch();
  EXPECT_THAT(Leave(), ElementsAre(84600));
  driver->Relaunch(1);
  EXPECT_THAT(Leave(), ElementsAre(300, 84600));

  Center().SwitchNotification();
  const std::string stored = Prefs::inst().GetString("LastNotiNewGameUtc");
  // Time has to pass here, or a time written anew by the check would equal the stored one and go
  // unnoticed.
  driver->Wait(2);
  EXPECT_THAT(Leave(), ElementsAre());
  EXPECT_EQ(Prefs::inst().GetString("LastNotiNewGameUtc"), stored);
  // Until a free tip is taken, each launch finds its time unreadable.
  std::erase_if(log.problems, [](const std::string& line) {
    return line ==
           R"(@NotificationCenter "LastGetFreeTipsUtc" holds "-5", which is no time; it is kept aside)";
  });
}

TEST_F(NotificationCenterTest, AFreeTipTappedBeforeTheLobbyEntersTheLastGameAfterTheSplash) {
  Launch();
  Pass(GameName::ONE_LINE, EASY, 2);
  LobbyUtils::SaveLastPlayGame(1, EASY, GameName::ONE_LINE);
  driver->Relaunch();
  Center().OnNotificationClick({NotificationId::FreeTips});
  // Before the lobby is there, the tap only leaves these two flags behind; the game is entered
  // once the splash has ended.
  EXPECT_TRUE(Center().showTips && Center().enterLastGame);
  driver->SkipSplash();
  EXPECT_EQ(GameSltInfo::inst(), (GameSltInfo{GameName::ONE_LINE, EASY, 3}));
}

TEST_F(NotificationCenterTest, ANewGameIsTheLeastPlayedAtItsFirstOpenStage) {
  Launch();
  LobbyModel& lobby = LobbyModel::inst();
  constexpr GameName GAME = GameName::ONE_LINE;
  const int easyStages = lobby.GetLevelInfo(EASY, GAME).stageNum;
  for (GameName game : lobby.lstGames) {
    // The totals decide. With 10 easy stages, every other game would have 12 passed and this one
    // 10 + 1 = 11, which makes it the least played although its easy level is finished.
    if (game != GAME) lobby.SavePassStageNum(game, EASY, easyStages + 2);
  }
  Pass(GAME, EASY, easyStages);
  Pass(GAME, NORMAL, 1);
  Center().OnNotificationClick({NotificationId::NewGame});
  EXPECT_EQ(GameSltInfo::inst(), (GameSltInfo{GAME, NORMAL, 2}));
}

}  // namespace
}  // namespace cabinet
