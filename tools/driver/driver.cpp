/*
 * Runs the app frame by frame on simulated time and turns taps, drags and typing into input
 * events. Each event is pushed and followed by one frame through `Send`, and the waits also
 * advance through `Step`, which stops once the app has quit. `_options` outlives the app, so that
 * a relaunch can carry over the date, the seed and the data folder.
 */
#include "driver/driver.h"

#include <cmath>

#include "app/application.h"
#include "driver/temp_folder.h"
#include "platform/base/random.h"
#include "platform/host/device.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"
#include "platform/toolkit/stage.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using host::InputEvent;

/// How far the finger moves in a frame.
constexpr float SLIDE_STEP = 20;

}  // namespace

Driver::Driver(DriverOptions options) : _options(std::move(options)) {
  if (_options.dataFolder.empty()) {
    _ownFolder = std::make_unique<TempFolder>();
    _options.dataFolder = _ownFolder->Path();
  }
  Launch();
}

// Defined here because the header only declares `Application` and `TempFolder`. Members go in
// reverse order, so the app is gone before its temporary folder is.
Driver::~Driver() = default;

void Driver::Launch() {
  _app = std::make_unique<Application>(_options, [this] {
    // Each launch takes the next seed, such as 1 and then 2, so launches differ from one another
    // but a whole run can be repeated.
    Instance<Random>() = Random(_options.seed++);
    host::Calendar::inst().SetNow(_options.date);
    host::Device::inst().language = _options.language;
    host::Screen::inst().size = _options.size.value_or(host::DESIGN_SIZE);
  });
  Step();
}

void Driver::Relaunch(int daysLater) {
  // Must be read before the reset, which takes the calendar down with the app.
  _options.date = host::Calendar::inst().Now().AddDays(daysLater);
  // Without this, `Launch` would build the new app while the old one still existed.
  _app.reset();
  Launch();
}

bool Driver::HasQuit() const { return host::Process::inst().isQuitRequested; }

void Driver::Step(int frames) {
  for (int i = 0; i < frames && !HasQuit(); ++i) {
    _app->Update(FRAME_SECONDS);
    onFrame();
  }
}

void Driver::Wait(float seconds) {
  // The 0.01 absorbs rounding: 0.4 seconds is 18 frames, and a quotient just above 18 would
  // otherwise be rounded up to 19. Half a second, 22.5 frames, still becomes 23.
  Step(static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 0.01f)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
  // The condition is tested first, so one that already holds costs no frame. The time is counted
  // even when the app has quit and `Step` does nothing, so the loop still ends.
  for (float waited = 0; !condition(); waited += FRAME_SECONDS) {
    Require(waited < limit, "gave up waiting for {}", what);
    Step();
  }
}

tk::Widget& Driver::WaitFor(std::string_view name) {
  WaitUntil([&] { return Find(name) != nullptr; }, name);
  return Get(name);
}

void Driver::SkipSplash() {
  const auto isSplash = [](const tk::Widget* widget) {
    const auto* component = dynamic_cast<const tk::Component*>(widget);
    return component && component->ResourceUrl().starts_with("ui://Preload/");
  };
  WaitUntil([&] { return std::ranges::none_of(Widgets(), isSplash); }, "the splash to end");
}

void Driver::Join(const GameSltInfo& stage) {
  SkipSplash();
  // Asked before the windows are closed, so that an unknown stage leaves them open.
  Require(LobbyModel::inst().HasStage(stage), "{} has no stage {} {}", stage.name, stage.mode,
          stage.num);
  WindowManager::CloseAllWindow();
  LobbyUtils::JoinGame(stage.num, stage.mode, stage.name);
  // `JoinGame` gives no result here, so whether it worked is seen from the state afterwards.
  Require(LobbyUtils::IsInGame(), "{} {} {} cannot be played", stage.name, stage.mode, stage.num);
  Step();
}

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

void Driver::Tap(const tk::Widget& widget) {
  const Vec2 middle = widget.GlobalBox().Center();
  Require(Rect{{}, tk::Stage::inst().Size()}.Contains(middle), "\"{}\" lies off the screen",
          widget.name);
  Tap(middle);
}

void Driver::Drag(const std::vector<Vec2>& points) {
  Require(!points.empty(), "a drag needs a point");
  Press(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) SlideTo(points[i]);
  Release();
}

void Driver::Press(Vec2 point) {
  Require(!HasQuit(), "the app has quit");
  SendPointer(InputEvent::Type::PRESS, point);
}

void Driver::SlideTo(Vec2 point) {
  // A copy, since `SendPointer` moves `_pointer` with every step.
  const Vec2 from = _pointer;
  // A slide of 50 units takes ceil(2.5) = 3 steps. One of no length still sends a move, and beyond
  // 2000 units the steps grow longer instead of more numerous.
  const float steps = std::clamp(std::ceil(glm::distance(from, point) / SLIDE_STEP), 1.f, 100.f);
  for (float step = 1; step <= steps; ++step) {
    SendPointer(InputEvent::Type::MOVE, glm::mix(from, point, step / steps));
  }
}

// Does not throw after a quit, unlike `Press`, so a tap whose press ends the app can still finish.
void Driver::Release() { SendPointer(InputEvent::Type::RELEASE, _pointer); }

void Driver::Wheel(Vec2 point, float notches) {
  SendPointer(InputEvent::Type::WHEEL, point, notches);
}

void Driver::PressKey(host::Key key) {
  Require(!HasQuit(), "the app has quit");
  Send({.type = InputEvent::Type::KEY, .key = key});
}

void Driver::Type(std::string_view text) {
  while (!text.empty()) {
    // Takes a whole UTF-8 character, as its later bytes have the form 10xxxxxx: "é" has two bytes
    // and goes out as one event.
    std::size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    const char first = text.front();
    if (first == '\n' || first == '\b') {
      PressKey(first == '\n' ? host::Key::RETURN : host::Key::BACKSPACE);
    } else {
      // A digit sends its key and then its text, so it takes two frames.
      if (first >= '0' && first <= '9') PressKey(host::DigitKey(first - '0'));
      Send({.type = InputEvent::Type::TEXT, .text = std::string(text.substr(0, length))});
    }
    text.remove_prefix(length);
  }
}

const gfx::Picture& Driver::Render() {
  // Art and text that have changed their size come out sharp only the second time.
  if (_app->Draw()) _app->Draw();
  return _app->GetPicture();
}

void Driver::Shot(const std::filesystem::path& file) {
  Require(Render().SavePng(file), "can't save {}", file.string());
}

void Driver::Send(InputEvent event) {
  host::Input::inst().Push(std::move(event));
  Step();
}

void Driver::SendPointer(InputEvent::Type type, Vec2 point, float wheel) {
  // Kept in design units, for `SlideTo` and `Release` to go on from; just the event gets screen
  // units.
  _pointer = point;
  Send({type, tk::Stage::inst().ToScreen()(point), wheel});
}

}  // namespace cabinet
