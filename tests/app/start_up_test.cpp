/*
 * Follows the app from its first frame to its exit: the splash, the first launch, unfinished
 * games, keys and pauses, and the debug console. The tests act through the driver and watch the
 * messages sent, the windows open and the prefs written. Launch is used where the splash does not
 * matter, while the splash test creates the driver itself.
 */
#include <gmock/gmock.h>

#include "app/application.h"
#include "app/window_table.h"
#include "core/message.h"
#include "platform/host/prefs.h"
#include "platform/host/process.h"
#include "platform/toolkit/root.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "support/app_test.h"
#include "ui/debug/debugger.h"
#include "ui/window_extend.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using testing::ElementsAre;

using StartUpTest = test::AppTest;

TEST_F(StartUpTest, TheSplashCoversTheLobbyForTenSecondsFromItsLastShowing) {
  driver.emplace();
  int finishes = 0;
  Message::AddListener(MsgType::PRELOAD_FINISH, {UNOWNED, [&] { ++finishes; }});
  driver->Wait(5);
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::LOBBY));
  EXPECT_EQ(tk::Root::inst().TopWindow()->name, "PRELOAD");
  EXPECT_FALSE(tk::Root::inst().IsModalWaiting());

  // Starts the ten seconds again, five seconds after the launch. After 9.9 more the splash is
  // still up, and 0.2 later, at 10.1, it is gone.
  Message::Send(MsgType::LOBBY_SHOW);
  driver->Wait(9.9f);
  EXPECT_EQ(finishes, 0);
  Message::Send(MsgType::THIRD_INITILIZED);
  driver->Wait(0.2f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::PRELOAD));
  driver->Wait(2);
  EXPECT_EQ(finishes, 1);
}

TEST_F(StartUpTest, OnlyTheFirstLaunchIsMarked) {
  Launch();
  EXPECT_TRUE(CharModel::inst().isFirstAwake);
  const std::string time = host::Prefs::inst().GetString("FirstAwakeTime");
  driver->Relaunch(1);
  EXPECT_FALSE(CharModel::inst().isFirstAwake);
  EXPECT_EQ(host::Prefs::inst().GetString("FirstAwakeTime"), time);
  WinTool::RegisteWindows();
}

TEST_F(StartUpTest, QuittingInAnyGamesTutorialLeavesItToBeContinued) {
  Launch();
  // Loops over a copy of the order, because each turn relaunches the app and with it the model
  // that holds the original.
  for (const GameName game : std::vector(LobbyModel::inst().arrGameShowOrder)) {
    driver->Join({game, GameMode::EASY, 1});
    driver->Wait(1);
    driver->Relaunch();
    driver->SkipSplash();
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::LB_CONTINUE_GAME)) << EnumName(game);
  }
}

TEST_F(StartUpTest, KeysAndPausesBecomeMessages) {
  Launch();
  std::string heard;
  Message::AddListener(MsgType::BACK_MENU_CLICK, {UNOWNED, [&] { heard += 'b'; }});
  Message::AddListener(MsgType::APPLICATION_PAUSE,
                       {UNOWNED, [&](bool paused) { heard += paused ? 'p' : 'r'; }});
  driver->App().SetPaused(true);
  EXPECT_TRUE(host::Prefs::inst().HasKey("LastNotiNewGameUtc"));
  driver->App().SetPaused(false);
  driver->PressKey(host::Key::KEYPAD_MINUS);
  driver->Back();
  // Two keys were pressed but one b was heard, so the minus key does not count as going back.
  EXPECT_EQ(heard, "prb");
  // Takes the expected problem out of the log while comparing it, which leaves the log empty.
  EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre("@WindowManager unregister GM_CONSOLE"));
}

TEST_F(StartUpTest, TheConsoleKeepsItsAlertAndTakesCommands) {
  // Touch positions tied to the console's layout; they have to follow when its controls move.
  constexpr Vec2 FPS{100, 66}, FIELD{200, 90}, CLEAR{60, 275}, LAST_TAB{590, 195}, QUIT{320, 650};
  DriverOptions options;
  options.console = true;
  Launch(options);
  const DebugLog& heard = Debugger::inst().log();
  EXPECT_EQ(heard.AlertColor(), Color::WHITE);
  Log::Warning("one");
  Log::Error("two");
  log.problems.clear();

  driver->Tap(FPS);
  driver->Tap(CLEAR);
  driver->Tap(FIELD);
  driver->Type("give\n");
  // Clearing removed "one" and "two", so the single entry is the answer to "give", sent while no
  // callback was set.
  ASSERT_EQ(heard.Entries().size(), 1u);
  EXPECT_EQ(heard.Entries()[0].message, "No gm instruction callback was registered!");
  EXPECT_EQ(heard.AlertColor(), DebugLog::ColorOf(DebugLog::Type::Error));

  std::string command;
  Debugger::inst().gmInstructionHandleCallback = {
      UNOWNED, [&](const std::string& text) { return !(command = text).empty(); }};
  driver->Type("gold\n");
  EXPECT_EQ(command, "gold");

  driver->Tap(LAST_TAB);
  driver->Tap(QUIT);
  EXPECT_TRUE(driver->HasQuit());
}

}  // namespace
}  // namespace cabinet
