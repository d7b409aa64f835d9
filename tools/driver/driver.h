#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_options.h"
#include "platform/base/data_error.h"
#include "platform/host/calendar.h"
#include "platform/host/input.h"
#include "platform/host/system_language.h"
#include "platform/toolkit/widget.h"
#include "progress/game_slt_info.h"

namespace cabinet {

class Application;
class TempFolder;

/// Without a data folder, the driver uses a new one and removes it afterwards.
struct DriverOptions : AppOptions {
  std::uint64_t seed = 1;
  host::DateTime date = host::Calendar::DEFAULT_START;
  host::SystemLanguage language = host::SystemLanguage::ENGLISH;
};

/// The real app with no display, on simulated time, worked by touch through the same path as the
/// mouse. It draws only when asked for a picture. Points are in design units, as
/// `Widget::LocalToGlobal` gives them. What cannot be done throws a `DataError`.
///
/// Preferences set before it is made are there at launch. Its end, like a relaunch, tears down
/// every object and singleton.
class Driver {
 public:
  static constexpr float FRAME_SECONDS = 1.f / 45;

  /// Launches the app, and runs its first frame.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs frames until the condition holds. `what` completes "gave up waiting for …".
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit = 30);
  /// Runs frames until `Find` finds it.
  tk::Widget& WaitFor(std::string_view name);
  /// Runs frames until the splash has gone: ten seconds, or one with a quick start.
  void SkipSplash();
  /// Leaves whatever is open and enters the stage, locked or not, as a tap on it would.
  void Join(const GameSltInfo& stage);

  void Tap(Vec2 point);
  /// In its middle, whatever may lie over that.
  void Tap(const tk::Widget& widget);
  void Tap(std::string_view name) { Tap(Get(name)); }
  /// Presses at the first point, slides through the others and lets go.
  void Drag(const std::vector<Vec2>& points);
  /// The steps of a drag. A slide takes a frame for every few units, and at least one.
  void Press(Vec2 point);
  void SlideTo(Vec2 point);
  void Release();
  /// Positive notches scroll towards the end.
  void Wheel(Vec2 point, float notches);

  void Back() { PressKey(host::Key::ESCAPE); }
  void PressKey(host::Key key);
  /// As a keyboard would: a digit is also its key, "\n" is return and "\b" backspace.
  void Type(std::string_view text);
  /// That many random taps, drags, back keys and waits. It relaunches an app that they quit.
  void Monkey(int count);

  /// The topmost visible widget of that name, or null. "list/title" looks for a "title" anywhere
  /// inside a "list", and "list/2" takes the list's third child.
  tk::Widget* Find(std::string_view name) const;
  /// The same for one that must be there, and be a `T`.
  template <class T = tk::Widget>
  T& Get(std::string_view name) const {
    auto* widget = dynamic_cast<T*>(Find(name));
    Require(widget != nullptr, "no \"{}\" is on the screen", name);
    return *widget;
  }
  /// Every visible widget, from front to back.
  std::vector<tk::Widget*> Widgets() const;
  /// The topmost visible `T`, such as a play window or its board, or null.
  template <class T>
  T* FindOfType() const {
    for (tk::Widget* widget : Widgets()) {
      if (auto* found = dynamic_cast<T*>(widget)) return found;
    }
    return nullptr;
  }
  /// The visible widgets with their boxes and texts, one a line, indented by depth.
  std::string Tree() const;

  /// Draws the screen, if it has changed.
  const gfx::Picture& Render();
  void Shot(const std::filesystem::path& file);

  /// Whether the app has asked to quit. It then runs no frames and takes no input.
  bool HasQuit() const;
  /// Quits in order, and starts again on the same data folder.
  void Relaunch(int daysLater = 0);
  Application& App() { return *_app; }

  /// After each frame.
  Event<> onFrame;

 private:
  void Launch();
  void Send(host::InputEvent event);
  void SendPointer(host::InputEvent::Type type, Vec2 point, float wheel = 0);

  DriverOptions _options;
  std::unique_ptr<TempFolder> _ownFolder;
  std::unique_ptr<Application> _app;
  Vec2 _pointer{};
};

}  // namespace cabinet
