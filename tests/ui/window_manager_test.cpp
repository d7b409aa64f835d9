/*
 * Takes windows through opening, hiding, closing and reopening, and checks which requests the
 * window manager refuses. A probe window writes its progress into one shared `Steps` string, while
 * complaints gather in `log.problems`. Taking either one empties it, so each check sees just what
 * has happened since the last. The closing test covers the loading and removal of UI packages and
 * needs no launched app.
 */
#include "ui/window_manager.h"

#include <gmock/gmock.h>

#include "UI/Common/UIConfirmWindow.h"
#include "core/message.h"
#include "core/time_manager.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/timers.h"
#include "support/app_test.h"
#include "ui/ui_tool.h"
#include "ui/win_tool.h"

namespace cabinet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Ids that the app leaves free.
constexpr WindowId SINGLE = WindowId::MENU, MULTI = WindowId::GM_INSTRUCTION;

// A type of its own gives `Instance` a string that nothing else shares.
struct Steps : std::string {};

/// Notes its steps, and lets a test set it up.
struct ProbeWindow : WindowExtend {
  using SetUp = Delegate<void(ProbeWindow&)>;
  // The set-up runs in the constructor, so the fades, flags and `whileBuilding` are in place
  // before `OnInit`. An empty set-up changes nothing.
  explicit ProbeWindow(const SetUp& setUp) { setUp(*this); }

  using WindowExtend::closeWhenClickModal, WindowExtend::closeWhenEscape, WindowExtend::fadeInType,
      WindowExtend::fadeOutType, WindowExtend::useModal;
  // Called from `OnInit`, when the manager still counts the window as opening.
  Action whileBuilding;

  void OnInit() override {
    WindowExtend::OnInit();
    Instance<Steps>() += "init ";
    whileBuilding();
  }
  void OnShown() override {
    WindowExtend::OnShown();
    Instance<Steps>() += "shown ";
  }
};

class WindowManagerTest : public test::AppTest {
 protected:
  WindowManagerTest() {
    Launch();
    const auto row = [](WindowId id) {
      // The empty `SetUp` shows the type that the constructor takes. It is no default: opening the
      // window without a value is refused as a mismatch.
      return WinTool::Window<ProbeWindow, UI::Common::UIConfirmWindow>(id, ProbeWindow::SetUp());
    };
    WindowInfo multi = row(MULTI);
    multi.multiOpen = true;
    WinTool::InitWindowPackage(nullptr, "Common", {row(SINGLE), multi});
    // The launch has logged lines of its own, which would upset the tests that compare the whole
    // log.
    log.lines.clear();
  }

  // Gives whatever window has the id afterwards, so after a refused or repeated request it can be
  // the earlier one.
  Handle<WindowExtend> Open(ProbeWindow::SetUp setUp = {}) {
    WindowManager::Open(SINGLE, [] { Instance<Steps>() += "opened "; }, {setUp});
    return WindowManager::GetWindow(SINGLE);
  }

  std::vector<std::string> TakeProblems() { return std::exchange(log.problems, {}); }
  std::string TakeSteps() { return std::exchange(Instance<Steps>(), {}); }
};

TEST_F(WindowManagerTest, OpensOnceAndAfreshAfterAClose) {
  const auto first = Open();
  // Opening an open window gives back the same one and adds no steps, not even "opened ", but it
  // does log a complaint.
  EXPECT_EQ(Open().Get(), first.Get());
  EXPECT_EQ(TakeSteps(), "init opened shown ");
  first->Close();
  // The second close has no effect, which is why "Close1" stands in the log once.
  first->Close();
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_THAT(Open()->uuid(), testing::AllOf(SizeIs(32), testing::Ne(first->uuid())));
  EXPECT_THAT(log.lines, ElementsAre("Open1: MENU", "Open1: MENU",
                                     "@WindowManager window has added into stage MENU",
                                     "Close1: MENU", "Open1: MENU"));
  TakeProblems();
}

TEST_F(WindowManagerTest, RefusesWhatDoesNotFit) {
  // In turn: an id without a registration, an id registered twice, a missing constructor value and
  // one of the wrong type.
  WindowManager::Open(WindowId::GM_CONSOLE);
  WindowManager::Register(*WindowManager::GetWindowInfo(SINGLE));
  WindowManager::Open(SINGLE);
  WindowManager::Open(SINGLE, 5);
  constexpr char MISMATCH[] = "@WindowManager the values do not fit the constructor of MENU";
  EXPECT_THAT(TakeProblems(), ElementsAre("@WindowManager unregister GM_CONSOLE",
                                          "@WindowManager registered MENU", MISMATCH, MISMATCH));
  // The refusals must not have spoilt the registration.
  EXPECT_TRUE(Open());
}

TEST_F(WindowManagerTest, RefusesRequestsWhileAWindowOpensOrCloses) {
  // Tries both requests, so each run gives two complaints: first from `OnInit`, then during the
  // fade-out.
  const Action meddle{UNOWNED, [this] {
                        Open();
                        WindowManager::Close(SINGLE);
                      }};
  const auto window = Open({UNOWNED, [&](ProbeWindow& probe) {
                              probe.whileBuilding = meddle;
                              // Without a fade-out the close would be over at once, and there
                              // would be no closing state to meddle with.
                              probe.fadeOutType = FadeOutType::DownOut;
                            }});
  window->Close();
  meddle();
  EXPECT_TRUE(WindowManager::IsClosing(SINGLE));
  // Long enough for the fade-out to end; until then the window still exists.
  driver->Wait(0.4f);
  EXPECT_FALSE(window);
  EXPECT_FALSE(WindowManager::IsOpened(SINGLE));
  EXPECT_THAT(TakeProblems(), ElementsAre("@WindowManager can't open opening window MENU",
                                          "@WindowManager can't close opening window MENU",
                                          "@WindowManager can't open closing window MENU",
                                          "@WindowManager can't close closing window MENU"));
}

TEST_F(WindowManagerTest, AHiddenWindowIsShownAgainWithoutBeingRebuilt) {
  const auto window = Open([](ProbeWindow& probe) { probe.fadeOutType = FadeOutType::ScaleOut; });
  const auto hide = [&] {
    // The `true` asks for the window to be kept. It then still counts as opened, though it is not
    // showing.
    WindowManager::Close(SINGLE, true);
    driver->Wait(0.4f);
  };
  hide();
  EXPECT_TRUE(WindowManager::IsOpened(SINGLE));
  EXPECT_FALSE(window->IsShowing());
  EXPECT_EQ(Open().Get(), window.Get());
  // "init " comes once and the rest twice: the hidden window was reused, and its callback and
  // `OnShown` ran again.
  EXPECT_EQ(TakeSteps(), "init opened shown opened shown ");
  driver->Wait(0.3f);
  // The scale-out must leave no trace: the window has to come back opaque and at its full size.
  EXPECT_EQ(window->Alpha(), 1);
  EXPECT_EQ(window->ContentPane()->Scale(), Vec2(1));

  // Closing all windows must also dispose of one that is merely hidden.
  hide();
  WindowManager::CloseAllWindow();
  EXPECT_TRUE(window->IsDisposed());
  EXPECT_FALSE(WindowManager::HasWindowInStage());
}

TEST_F(WindowManagerTest, WindowsOfWhichThereAreSeveralAreNeverKept) {
  for (int i = 0; i < 3; ++i) WindowManager::Open(MULTI, ProbeWindow::SetUp());
  // Asking to keep one of several is reported, yet the window is still disposed of: of the three,
  // two are left below.
  WindowManager::Close(WindowManager::GetWindows(MULTI)[0], true);
  EXPECT_THAT(TakeProblems(),
              ElementsAre("@WindowExtend multi open window must be dispose when close!"));
  Open();
  WindowManager::CloseAllWindowWithout(MULTI);
  EXPECT_THAT(WindowManager::GetWindows(MULTI), SizeIs(2));
  EXPECT_FALSE(WindowManager::IsOpened(SINGLE));
}

TEST_F(WindowManagerTest, EveryWayOutLeavesNothingBehind) {
  const std::function<void()> waysOut[] = {
      [&] { driver->Tap("btnClose"); },
      [&] { driver->Tap(Vec2(5, 5)); },
      [&] { driver->Back(); },
      [&] { WindowManager::GetWindow(SINGLE)->Dispose(); },
  };
  for (const auto& leave : waysOut) {
    const auto window = Open([](ProbeWindow& probe) {
      probe.useModal = probe.closeWhenClickModal = probe.closeWhenEscape = true;
      // With a fade-in, `OnShown` waits for its end, so "shown " is missing until the wait is
      // over.
      probe.fadeInType = FadeInType::UpIn;
    });
    EXPECT_EQ(TakeSteps(), "init opened ");
    driver->Wait(0.6f);
    EXPECT_EQ(TakeSteps(), "shown ");

    const auto note = [] { Instance<Steps>() += "late "; };
    // The listener and the timer both belong to the window and must go with it. The message is
    // sent right after leaving, and the wait of 0.6 seconds outlasts the timer's 0.5, so either
    // would write "late " if it survived.
    Message::AddListener(MsgType::SHARE, {window.Get(), note});
    TimeManager::Add(0.5f, note, false, window);
    leave();
    Message::Send(MsgType::SHARE);
    driver->Wait(0.6f);
    EXPECT_EQ(TakeSteps(), "");
    EXPECT_THAT(WindowManager::GetWindows(SINGLE), IsEmpty());
  }
}

TEST_F(WindowManagerTest, AToolkitTimerDueInTheFrameOfTheCloseDoesNotRun) {
  // As in the ad break: a timer of the window's own, and a close that comes in the frame it is due.
  constexpr float DELAY = 1;
  Open([](ProbeWindow& probe) {
    tk::Timers::inst().Add(DELAY, 1, {&probe, [] { Instance<Steps>() += "late "; }});
  });
  TakeSteps();
  float closedAt = 0, dueAt = 0;
  // Half a frame early still lands in the same frame. At 45 frames a second, frame 44 ends at
  // about 0.978 and frame 45 at 1, so delays of 0.989 and 1 both fall due in frame 45.
  TimeManager::Add(DELAY - Driver::FRAME_SECONDS / 2,
                   {UNOWNED,
                    [&] {
                      closedAt = TimeManager::GetPlayingTime();
                      WindowManager::Close(SINGLE);
                    }},
                   false);
  // Belongs to no window, so it survives the close and records the frame in which the window's own
  // timer was due.
  tk::Timers::inst().Add(DELAY, 1, {UNOWNED, [&] { dueAt = TimeManager::GetPlayingTime(); }});
  driver->Wait(2 * DELAY);
  // Rules out that neither timer ran, as two zeros would be equal too.
  EXPECT_NE(closedAt, 0);
  EXPECT_EQ(closedAt, dueAt);
  EXPECT_EQ(TakeSteps(), "");
  EXPECT_FALSE(WindowManager::IsOpened(SINGLE));
}

TEST(UITool, ARestartDropsThePackagesThatWereFirstLoadedForThat) {
  int completions = 0;
  const Action count{UNOWNED, [&] { ++completions; }};
  UITool::LoadUIPackage("Preload", count, false);
  // The first load decides: asking again with `true` does not make the package one that a restart
  // drops.
  UITool::LoadUIPackage("Preload", count, true);
  UITool::LoadUIPackage("Common");
  UITool::RemoveAllPackage();
  EXPECT_TRUE(tk::Packages::inst().Has("Preload"));
  EXPECT_FALSE(tk::Packages::inst().Has("Common"));
  UITool::LoadUIPackage("Common", count);
  EXPECT_TRUE(tk::Packages::inst().Has("Common"));
  // Two for "Preload" and one for the last "Common": the callback also runs when the package is
  // already loaded.
  EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace cabinet
