/*
 * Launches an app on the shipped assets plus a test package and works one sheet of widgets by taps
 * and typing. Each tap goes through the driver by widget name, and the widget's own state is then
 * checked. The steps build on each other, as the sheet is never reset. Texts in several scripts
 * are checked for missing glyphs and for fitting their width.
 */
#include <cstdlib>

#include "platform/engine/resources.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/text_field.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace cabinet::tk {
namespace {

namespace fs = std::filesystem;
using Gallery = test::AppTest;

// To look at it: GALLERY_SHOT=gallery.png test-platform --gtest_filter='Gallery.*'
TEST_F(Gallery, EveryKindOfWidgetAnswersTheFinger) {
  // Links the shipped entries into a folder of its own, so that Gallery can be added without
  // touching the shipped assets.
  const test::TempFolder assets;
  const fs::path shipped = engine::Resources::inst().Root();
  for (const auto& entry : fs::directory_iterator(shipped)) {
    fs::create_symlink(entry, assets.Path() / entry.path().filename());
  }
  fs::create_symlink(shipped / "../tests/support/Gallery", assets.Path() / "Gallery");
  Driver& app = Launch({{.assets = assets.Path()}});
  Packages::inst().Add("Gallery");
  Component* sheet = Root::inst().AddChild(Packages::inst().CreateObject("ui://Gallery/Sheet"));

  for (const char* name : {"tabTwo", "toggle", "disabled", "slider"}) app.Tap(name);
  EXPECT_EQ(sheet->FindController("ctrlTab")->Page(), "TWO");
  EXPECT_FALSE(app.Get<Button>("tabOne").IsSelected());
  EXPECT_TRUE(app.Get<Button>("toggle").IsSelected());
  // A tap on the slider lands in its middle, hence half of 100.
  EXPECT_NEAR(app.Get<Slider>("slider").Value(), 50, 0.01);

  app.Get<ComboBox>("combo").SetItems({"Easy", "Hard"});
  app.Tap("combo");
  app.Tap("list/1");
  EXPECT_EQ(app.Get<ComboBox>("combo").Title(), "Hard");

  app.Tap("input");
  // The backspace removes the x, leaving 5.
  app.Type("5x\b");
  EXPECT_EQ(app.Get("input").Text(), "5");

  // Two units inside the far corner of the bar, which scrolls the list far enough for item 29 to
  // be tapped.
  app.Tap(app.Get("scrollBar").GlobalBox().Max() - 2.f);
  app.Tap("list/29");
  EXPECT_EQ(app.Get<List>("list").SelectedIndex(), 29);

  for (const char* name : {"latin", "arabic", "thai", "cjk", "long"}) {
    const auto& text = app.Get<TextField>(name);
    EXPECT_FALSE(text.Layout().HasMissingGlyphs()) << name;
    EXPECT_LE(text.Layout().Block().size.x, text.Width() + 0.5f) << name;
  }
  app.Wait(0.5f);
  if (const char* file = std::getenv("GALLERY_SHOT")) app.Shot(file);
}

}  // namespace
}  // namespace cabinet::tk
