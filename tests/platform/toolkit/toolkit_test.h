/*
 * Gives toolkit tests a stage whose resources lie in a temporary folder. Show turns a piece of
 * markup into a live component, Drag and Tap send touches, Wait moves time and Shot draws. No time
 * passes by itself, so tweens, scrolling and disposal advance when a test waits or drags.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/stage.h"
#include "platform/tween/tween.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::tk {

/// A stage on resources of its own: the palette, the package "Gallery", and a package "Test" that
/// each test writes.
class Toolkit : public testing::Test {
 protected:
  Toolkit() {
    // The shipped root has to be read before SetRoot replaces it below.
    const std::filesystem::path assets = engine::Resources::inst().Root(),
                                ui = _folder.Path() / "UI";
    std::filesystem::create_directories(ui / "Test");
    std::filesystem::copy(assets / "UI/Palette.xml", ui);
    std::filesystem::copy(assets / "../tests/support/Gallery", ui / "Gallery");
    engine::Resources::inst().SetRoot(_folder.Path());
  }

  void Write(std::string_view name, std::string_view xml) {
    // A failed assertion returns from Write alone; the test is marked as failed but goes on.
    ASSERT_TRUE(WriteFile(_folder.Path() / Format("UI/Test/{}.xml", name), xml));
  }

  /// A component of 200 by 200 with those children, in the corner of the stage.
  Component* Show(std::string_view children) {
    const std::string name = Format("Item{}", ++_count);
    Write(name, Format("<component w='200' h='200'>\n{}</component>", children));
    return Root::inst().AddChild(Packages::inst().CreateObject("Test", name));
  }

  static void Wait(float seconds) {
    // Runs in frames of 0.02 seconds: 0.02 gives one, 0.5 gives 25. Disposed objects are freed
    // last, once tweens and stage are done with the frame.
    for (int frame = 0; frame < std::lround(seconds * 50); ++frame) {
      UpdateTweens(0.02f);
      Stage::inst().Update(0.02f);
      objects::FreeDisposed();
    }
  }

  // Needs at least one point. A frame passes before each move, and the first move repeats the
  // starting point, so a tap takes one frame.
  static void Drag(std::initializer_list<Vec2> points) {
    Stage::inst().TouchBegin(*points.begin());
    for (Vec2 point : points) {
      Wait(0.02f);
      Stage::inst().TouchMove(point);
    }
    Stage::inst().TouchEnd(*std::rbegin(points));
  }
  static void Tap(Vec2 point) { Drag({point}); }
  static void Tap(const Widget* widget) { Tap(widget->GlobalBox().Center()); }

  static gfx::Picture Shot() {
    gfx::Picture picture(Stage::inst().ScreenSize());
    // Clears any earlier request, so that the loop repeats just when drawing itself asks for
    // another pass.
    gfx::TakeRedrawRequest();
    do {
      gfx::Canvas canvas(picture);
      Stage::inst().Draw(canvas);
    } while (gfx::TakeRedrawRequest());
    return picture;
  }

  test::LogCapture log;

 private:
  test::TempFolder _folder;
  int _count = 0;
};

}  // namespace cabinet::tk
