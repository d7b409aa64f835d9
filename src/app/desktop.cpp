/*
 * Runs the app in a real window. Application's launch calls back to open the window and to connect
 * the real clock, network and loudspeakers; the frame loop then runs until a quit is requested.
 * Each turn polls the window, passes on whether it is minimised, and otherwise updates, presents
 * and sleeps.
 */
#include "app/desktop.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>

#include "app/application.h"
#include "platform/base/data_error.h"
#include "platform/base/random.h"
#include "platform/host/audio.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/http.h"
#include "platform/host/links.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"
#include "platform/host/window.h"

namespace cabinet {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the app goes on from where it was, rather than leaping ahead.
constexpr Seconds LONGEST_FRAME{0.25};
constexpr Seconds POLL_WHILE_PAUSED{0.1};

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME is passed over in favour of HOME.
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "puzzle-cabinet";
  const char* home = std::getenv("HOME");
  Require(home && *home, "there is no home folder to save in; name one with --data-dir");
  return std::filesystem::path(home) / ".local/share/puzzle-cabinet";
}

void UseRealHost(const std::filesystem::path& dataFolder) {
  host::Clock::inst().realTimeSource = {UNOWNED, [start = SteadyClock::now()] {
                                          return Seconds(SteadyClock::now() - start).count();
                                        }};
  host::Calendar::inst().source = [] { return std::time(nullptr); };
  host::Device::inst().Detect(dataFolder);
  host::Links::inst().opener = host::OpenOnDesktop;
  host::Http::inst().transport = host::SendOverNetwork;
  host::Audio::Install(host::OpenSpeakers());
  std::random_device entropy;
  // Each draw gives 32 bits, so two are joined into a 64-bit seed.
  Instance<Random>() = Random(std::uint64_t{entropy()} << 32 | entropy());
}

void RunFrames(Application& app, host::Window& window) {
  for (auto last = SteadyClock::now(); !host::Process::inst().isQuitRequested;) {
    const auto now = SteadyClock::now();
    // Resets the mark on every turn, paused ones included, so a long pause does not pile up into
    // the first frame after it.
    const Seconds elapsed = now - std::exchange(last, now);
    window.Poll();
    app.SetPaused(window.IsMinimised());
    if (window.IsMinimised()) {
      std::this_thread::sleep_for(POLL_WHILE_PAUSED);
      continue;
    }
    // A stall of 3 seconds moves the app on by only 0.25.
    app.Update(static_cast<float>(std::min(elapsed, LONGEST_FRAME).count()));
    // Draw has to run first, as it brings the picture up to date; the window may also need the old
    // picture again.
    if (app.Draw() || window.NeedsPicture()) {
      window.Present(app.GetPicture().Row(0), app.GetPicture().Size());
    }
    // Measured from the start of the turn, so work counts towards the frame: at 60 a second, 5 ms
    // of work leaves about 11.7 ms of sleep. A late frame does not wait.
    std::this_thread::sleep_until(now + Seconds(1) / host::Screen::inst().targetFrameRate);
  }
}

}  // namespace

void RunOnDesktop(AppOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  // Declared first, so that it outlives the loudspeakers, which end with the app.
  std::optional<host::Window> window;
  Application app(options, [&] {
    // Runs only after Launch has accepted the folders and the scene, so a bad option fails before
    // a window appears.
    window.emplace(options.size);
    UseRealHost(options.dataFolder);
  });
  RunFrames(app, *window);
}

}  // namespace cabinet
