#include <gmock/gmock.h>

#include "UI/Common/UISettingBtnFrame.h"
#include "core/message.h"
#include "core/sound_tool.h"
#include "platform/host/audio.h"
#include "platform/host/links.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/list.h"
#include "progress/game.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using enum WindowId;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DialogsTest : public test::AppTest {
 protected:
  DialogsTest() { Launch(); }

  void Tap(std::string_view name) {
    driver->Wait(0.3f);
    driver->Tap(name);
  }
  UI::Common::UISettingBtnFrame& OpenSettings() {
    WindowManager::Open(SETTING);
    return driver->Get<UI::Common::UISettingBtnFrame>("frmBtn");
  }
  const std::vector<std::string>& Links() { return host::Links::inst().opened; }
};

TEST_F(DialogsTest, AQuestionOrAMessageReportsOnceAndCloses) {
  std::string heard;
  // A callback may well close everything itself.
  const auto answer = [&](char letter) {
    // The letter is captured by value because it is a parameter that is gone once this returns,
    // while the action runs later, on the tap.
    return Action{UNOWNED, [&, letter] {
                    heard += letter;
                    WindowManager::CloseAllWindow();
                  }};
  };
  // Closing a question counts as refusing it, so these three buttons give "ynn".
  for (const char* button : {"btnConfirm", "btnCancel", "btnClose"}) {
    Game::ShowAskWindow("Sure?", answer('y'), answer('n'));
    Tap(button);
  }
  for (const char* button : {"btnConfirm", "btnClose"}) {
    Game::ShowConfirmWindow("Done", answer('k'));
    Tap(button);
  }
  // Without a callback the message must still close, and it adds no letter.
  Game::ShowConfirmWindow("Done");
  driver->Back();
  Tap("btnConfirm");
  EXPECT_EQ(heard, "ynnkk");
  EXPECT_FALSE(WindowManager::HasWindowInStage());
}

TEST_F(DialogsTest, TheSettingsSwitchesSurviveARelaunch) {
  const auto states = [](const UI::Common::UISettingBtnFrame& bars) {
    return std::vector{bars.barSound->ctrlState->Index(), bars.barNotification->ctrlState->Index(),
                       bars.barRate->ctrlState->Index()};
  };
  const auto& bars = OpenSettings();
  EXPECT_THAT(states(bars), ElementsAre(1, 1, 0));
  // Tapped while the sound is still on, so its click is heard. Once the sound is off, the tap on
  // btnInvite after the relaunch must stay silent.
  Tap("btnNotification");
  EXPECT_THAT(host::SilentAudio::inst().effects, ElementsAre("Sound/button_click"));
  Tap("btnSound");
  Tap("btnRate");
  EXPECT_THAT(states(bars), ElementsAre(0, 0, 1));

  driver->Relaunch();
  driver->SkipSplash();
  // The settings are opened anew, since the frame behind bars belongs to the run before the
  // relaunch.
  EXPECT_THAT(states(OpenSettings()), ElementsAre(0, 0, 1));
  Tap("btnInvite");
  EXPECT_THAT(host::SilentAudio::inst().effects, IsEmpty());
}

TEST_F(DialogsTest, AnotherLanguageRestartsTheAppInIt) {
  // Left open so that its absence after the splash shows that the restart dropped the old windows.
  WindowManager::Open(CONTACT_US);
  OpenSettings();
  Tap("btnLangue");
  // Picking the first entry leaves the list open; the third one below triggers the restart.
  Tap("lstLangue/0");
  EXPECT_TRUE(WindowManager::IsOpened(LANGUE));

  Tap("lstLangue/2");
  driver->WaitUntil([] { return WindowManager::IsOpened(PRELOAD); }, "the splash");
  driver->SkipSplash();
  EXPECT_FALSE(WindowManager::IsOpened(CONTACT_US));
  EXPECT_EQ(host::Prefs::inst().GetString("langue_code"), "zh_CN");
  EXPECT_EQ(OpenSettings().barLangue->txtLangue->Text(), "简体中文");
  EXPECT_EQ(driver->Get("txtTitle").Text(), "设置");
  EXPECT_EQ(driver->Get("barSound/title").Text(), "声音");
  Tap("btnLangue");
  EXPECT_EQ(driver->Get<tk::List>("lstLangue").SelectedIndex(), 2);
}

TEST_F(DialogsTest, OnlyFiveStarsLeadToTheStore) {
  WindowManager::Open(RATE_US, false);
  // The rate button is missing until a star is chosen.
  EXPECT_FALSE(driver->Find("RATE_US/btnRate"));
  Tap("btnClose");
  EXPECT_TRUE(log.Mentions("CollectRateEvent with type:setting, star:0, game:-1"));

  WindowManager::Open(RATE_US, false);
  // Entries count from zero, so this is the fourth star, and the rating leads to a mail to support
  // instead of the store.
  Tap("lstStar/3");
  Tap("btnRate");
  Tap("btnContactUs");
  EXPECT_THAT(Links(), ElementsAre(AllOf(
                           StartsWith("mailto:support@example.com?subject=Puzzle%20Cabinet%20V1."),
                           HasSubstr("&body=---Please%20don%27t"),
                           HasSubstr("%0AScreen%3D640%2A1136%0ALauguage%3DEnglish%0A"))));

  // The flag decides the type in the logged event: true gives "auto", false gives "setting".
  WindowManager::Open(RATE_US, true);
  driver->Wait(0.3f);
  // Dragging from the first star to the last sets all five, as a tap on the last would.
  driver->Drag({driver->Get("lstStar/0").GlobalBox().Center(),
                driver->Get("lstStar/4").GlobalBox().Center()});
  Tap("btnRate");
  EXPECT_EQ(Links().back(), "market://details?id=com.example.puzzlecabinet");
  EXPECT_TRUE(log.Mentions("CollectRateEvent with type:auto, star:5"));
  EXPECT_FALSE(WindowManager::IsOpened(RATE_US) || WindowManager::IsOpened(CONTACT_US));
}

TEST_F(DialogsTest, TheScorePromptComesLateAndReportsItsAnswer) {
  std::vector<bool> answers;
  Message::AddListener(MsgType::IS_SCORED, {UNOWNED, [&](bool yes) { answers.push_back(yes); }});
  // btnAgree has to come last: it stores isScored, and each round begins by checking that the key
  // is absent.
  for (const char* button : {"btnDisagree", "btnClose", "btnAgree"}) {
    EXPECT_FALSE(host::Prefs::inst().HasKey("isScored"));
    WindowManager::Open(SCORE, true);
    // The two waits bracket the delay: no frame after 0.9 seconds, but one to tap after 1.1.
    driver->Wait(0.9f);
    EXPECT_FALSE(driver->Find("scoreFrame"));
    driver->Wait(0.2f);
    Tap(button);
    driver->Wait(0.3f);
  }
  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_EQ(host::Prefs::inst().GetInt("isScored"), 1);
  EXPECT_THAT(Links(), ElementsAre(StartsWith("market:")));
}

TEST_F(DialogsTest, TheAdBreakLastsThreeSeconds) {
  WindowManager::Open(AD_BREAK, "scn_insert_settle");
  // The checks fall at 2.9 and 3.1 seconds, just either side of the limit.
  driver->Wait(2.9f);
  EXPECT_TRUE(WindowManager::IsOpened(AD_BREAK));
  driver->Wait(0.2f);
  EXPECT_FALSE(WindowManager::IsOpened(AD_BREAK));
}

}  // namespace
}  // namespace cabinet
