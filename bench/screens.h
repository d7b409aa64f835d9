#pragma once

#include <functional>
#include <string>

#include "driver/driver.h"

namespace cabinet::bench {

/// Registers `Frame/<name>`: the cost of one frame in which the whole screen is drawn anew, as it
/// is whenever anything moves. `show` is handed the app in its lobby, and brings the screen up.
///
///     const ScreenBench SHOP{"Shop", [](Driver& driver) { driver.Tap("btnShop"); }};
struct ScreenBench {
  ScreenBench(const std::string& name, std::function<void(Driver&)> show);
};

/// Registers `Frame/`, `Enter/` and `Play/<GAME>` for every game in the lobby, on its largest
/// level.
void RegisterGames();
/// Registers `Open/<WINDOW_ID>`, the longest frame of its opening, for the heavier windows.
void RegisterWindows();

}  // namespace cabinet::bench
