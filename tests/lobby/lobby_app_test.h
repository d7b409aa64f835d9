#pragma once

#include <string>
#include <vector>

#include "progress/char_model.h"
#include "progress/game_play_monitor.h"
#include "support/app_test.h"
#include "ui/window_manager.h"

namespace cabinet::test {

/// The app on its home screen.
class LobbyAppTest : public AppTest {
 protected:
  using Ids = std::vector<WindowId>;

  /// By rising id, leaving out the flying coins.
  static Ids OpenWindows() {
    Ids ids = EnumValues<WindowId>();
    std::erase_if(
        ids, [](WindowId id) { return id == WindowId::COIN_MOVE || !WindowManager::IsOpened(id); });
    return ids;
  }

  static int Gold() { return CharModel::inst().gold(); }

  /// Records a mode's first stages as won, the way that a game does.
  static void Win(GameName game, GameMode mode, int stages) {
    for (int stage = 1; stage <= stages; ++stage) {
      GameSltInfo::inst() = {game, mode, stage};
      GamePlayMonitor::RecordWin(0, false);
      GamePlayMonitor::LeaveStage();
    }
  }

  /// Taps, and waits for whatever that opens to come to rest.
  void Tap(std::string_view name) {
    app.Tap(name);
    app.Wait(0.4f);
  }

  void Open(WindowId id) {
    WindowManager::Open(id);
    app.Wait(0.4f);
  }

  void Relaunch(int daysLater = 0) {
    app.Relaunch(daysLater);
    app.SkipSplash();
  }

  std::string Text(std::string_view name) const { return app.Get(name).Text(); }

  Driver& app = Launch();
};

}  // namespace cabinet::test
