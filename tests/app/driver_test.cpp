/*
 * Tests the driver that plays the app from scripts or from code: touches, typing, drawing, pauses
 * and relaunches. Most tests cover the app with a blank page and put their own widgets on it, so
 * that the result depends on nothing else. Effects are read from the widgets, the rendered pixels
 * or the prefs, the last of which outlive a relaunch.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/application.h"
#include "driver/script.h"
#include "platform/engine/gui.h"
#include "platform/engine/scenes.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/object_view.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "progress/lobby_utils.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using host::Prefs;

constexpr Color RED = Color::Rgb(0xFF0000);

// The member page is null until LaunchBlank has run, so call that before Add or AddCounter. It
// belongs to the running app and must not be used after a relaunch.
class DriverTest : public test::AppTest {
 protected:
  /// Covers the app with an empty white page.
  void LaunchBlank(DriverOptions options = {}) {
    Launch(std::move(options)).Wait(1);
    tk::Root& root = tk::Root::inst();
    page = root.AddChild(New<tk::Component>());
    page->SetSize(root.Size());
    page->SetOpaque(true);
    Add<tk::Graph>("paper", {{}, root.Size()})->DrawRect(Color::WHITE);
  }

  template <class T>
  T* Add(const char* name, const Rect& box) {
    T* widget = page->AddChild(New<T>());
    widget->name = name;
    widget->SetSize(box.size);
    widget->SetPosition(box.position);
    return widget;
  }

  void AddCounter(const char* name, const Rect& box) {
    // Counts in the prefs instead of a member, so that the number can be read after the app has
    // been restarted.
    Add<tk::Graph>(name, box)->onClick.Add(
        [] { Prefs::inst().SetInt("clicks", Prefs::inst().GetInt("clicks") + 1); });
  }

  /// What the script printed, and then why it failed.
  std::string Run(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream out;
    try {
      // Output goes to the stream as the script runs, so lines printed before a failure come ahead
      // of its message. Other exceptions than DataError pass through and fail the test.
      RunScript(script, AppCommands(), *driver, out);
    } catch (const DataError& error) {
      out << error.what();
    }
    return out.str();
  }

  tk::Component* page = nullptr;
};

TEST_F(DriverTest, TouchesLandAtAnyWindowSizeAndTheirEffectsAreSaved) {
  for (IVec2 size : {IVec2(640, 1136), IVec2(1400, 568), IVec2(320, 900)}) {
    driver.reset();
    LaunchBlank({{.size = size}});
    AddCounter("counter", {{500, 1000}, {20, 20}});
    // The counter spans 500 to 520 across, so the tap by name and the one at 510 count and the one
    // at 490 misses. The positions stay the same for all window sizes. Every size must print 2,
    // which also shows that no clicks carry over.
    EXPECT_EQ(Run("tap counter\ntap 510 1010\ntap 490 1010\nrelaunch\npref clicks"), "2\n");
  }
}

TEST_F(DriverTest, AScriptStopsAtItsFirstBadLine) {
  LaunchBlank();
  for (const char* bad : {"dance", "tap nobody", "tap 1 x", "wait", "wait -1", "drag 1 2 3 4 5",
                          "monkey 1.5", "shot /proc/nowhere.png"}) {
    EXPECT_TRUE(Run(fmt::format("# remark\n\n{}\ntree", bad)).starts_with("line 3: ")) << bad;
  }
  log.problems.clear();
}

TEST_F(DriverTest, EveryWindowOpensAndEveryPlayWindowShowsALevel) {
  Launch();
  for (WindowId id : EnumValues<WindowId>()) {
    if (!WindowManager::GetWindowInfo(id)) {
      // Asking for an id without a window logs a problem, which is expected here and taken off
      // again.
      log.problems.pop_back();
      continue;
    }
    SCOPED_TRACE(EnumName(id));
    // Each window gets a fresh app, so none depends on what an earlier one left open.
    driver.reset();
    Launch();
    EXPECT_THAT(Run(fmt::format("open {}\nwindows", id)), testing::EndsWith(EnumName(id) + "\n"));
    driver->Wait(1);
    // No level has hexagonal blocks.
    if (LobbyUtils::IsInGame() && id != WindowId::BLOCK_HEXES) {
      EXPECT_GT(GameSltInfo::inst().num, 0);
    }
  }
}

TEST_F(DriverTest, TypingReachesTheFocusedField) {
  LaunchBlank();
  auto* field = Add<tk::TextInput>("field", {{0, 0}, {300, 60}});
  // The script receives a backslash and a b, which it types as a backspace that removes the x. The
  // space inside the text is kept.
  EXPECT_EQ(Run("tap field\ntype 7 数x\\b"), "");
  EXPECT_EQ(field->Text(), "7 数");
}

TEST_F(DriverTest, AnEngineObjectShowsInsideTheUiAndIsDrawnOnlyWhenItChanges) {
  LaunchBlank();
  auto* object = New<engine::SceneObject>();
  object->SetScale(Vec3(100));
  object->AddComponent<engine::SpriteRenderer>()->SetColor(RED);
  auto* panel = Add<tk::Component>("panel", {{100, 100}, {200, 400}});
  panel->SetClipping(true);
  panel->AddChild(New<tk::ObjectView>(object));
  driver->Render();
  driver->Step();
  // Nothing has changed since the last frame, so Draw reports that it drew nothing.
  EXPECT_FALSE(driver->App().Draw());

  // The engine's y axis points up, so this is 200 right of and 200 below the panel's corner, at
  // (300, 300) on the page. Scaled by 100, the square covers 250 to 350: y 340 is inside and 360
  // is not. The panel ends at x 300, so 310 is clipped.
  object->SetPosition({200, -200, 1000});
  EXPECT_EQ(driver->Render().At({260, 340}), RED);
  EXPECT_EQ(driver->Render().At({260, 360}), Color::WHITE);
  EXPECT_EQ(driver->Render().At({310, 300}), Color::WHITE) << "outside the panel";
  panel->Dispose();
  // The view owns the object it shows, so it goes with the panel.
  EXPECT_TRUE(object->IsDisposed());
}

struct Probe : engine::Component {
  void OnGui(engine::Gui& gui) override {
    gui.Window(window, "PROBE", true);
    // The button is placed relative to the window, so it moves along when the window is dragged.
    clicks += gui.Button({window.position + Vec2(0, 40), {200, 60}}, "Click");
  }
  void OnPause(bool paused) override { pauses += paused ? "pause " : "resume "; }
  void OnQuit() override { Prefs::inst().SetString("pauses", pauses); }

  Rect window{{0, 0}, {200, 100}};
  int clicks = 0;
  std::string pauses;
};

TEST_F(DriverTest, ImmediateWidgetsKeepTheirTouchesFromTheUi) {
  LaunchBlank();
  AddCounter("counter", {{}, page->Size()});
  auto* probe = New<engine::SceneObject>()->AddComponent<Probe>();
  driver->Step();
  // The drag moves the window by (200, 500), which puts the button at y 540 to 600, under the tap
  // at (300, 570). The counter fills the page, yet gets neither touch. The tap at (100, 70), where
  // the button used to be, now reaches it.
  driver->Drag({{100, 10}, {300, 510}});
  driver->Tap(Vec2(300, 570));
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_EQ(Prefs::inst().GetInt("clicks"), 0);
  driver->Tap(Vec2(100, 70));
  EXPECT_EQ(Prefs::inst().GetInt("clicks"), 1);
}

TEST_F(DriverTest, WhatIsWrittenOnTheWayOutIsSaved) {
  LaunchBlank();
  New<engine::SceneObject>()->AddComponent<Probe>();
  // Only changes are passed on: the first false and the second true repeat the current state and
  // add nothing.
  for (bool paused : {false, true, true, false}) driver->App().SetPaused(paused);
  driver->Relaunch();
  EXPECT_EQ(Prefs::inst().GetString("pauses"), "pause resume ");
}

}  // namespace
}  // namespace cabinet
