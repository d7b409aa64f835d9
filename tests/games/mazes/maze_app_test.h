#pragma once

#include "levels/commands.h"
#include "levels/shelf.h"
#include "lobby/reward/seven_reward_tool.h"
#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/widget.h"
#include "progress/char_model.h"
#include "progress/lobby_utils.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet::test {

/// The app on a copy of the resources, in which a test may put levels of its own.
class MazeAppTest : public AppTest {
 protected:
  MazeAppTest() {
    std::filesystem::copy(engine::Resources::inst().Root(), assets,
                          std::filesystem::copy_options::recursive);
  }

  Driver& Start(std::string scene = {}) {
    DriverOptions options;
    options.assets = assets;
    options.editorRoot = folder.Path();
    options.scene = std::move(scene);
    return Launch(options);
  }

  /// Unlike the driver's `Join`, it does not insist on a window.
  void Enter(GameName game, int stage) {
    // The daily reward would open over the game.
    if (SevenRewardTool::inst().IsGetReward()) SevenRewardTool::inst().SaveRewardInfo();
    WindowManager::CloseAllWindow();
    LobbyUtils::JoinGame(stage, GameMode::EASY, game);
    driver->Wait(0.4f);
  }

  /// Swipes given as arrows, each with time to play out.
  void Swipe(std::string_view arrows) {
    constexpr Vec2 FROM{320, 560};
    for (char arrow : arrows) {
      const Vec2 way((arrow == '>') - (arrow == '<'), (arrow == 'v') - (arrow == '^'));
      driver->Drag({FROM, FROM + 40.f * way});
      driver->Wait(0.2f);
    }
  }

  void ExpectWin() {
    driver->WaitUntil([] { return WindowManager::IsOpened(WindowId::FINISH); }, "the win", 5);
  }

  static int TipsTaken() { return CharModel::inst().FreeTipCnt(); }

  /// Takes a tool's files into the game, and starts afresh in the lobby.
  void GatherAndRestart(GameName game, std::string_view toolFolder) {
    driver.reset();
    std::ostringstream out;
    levels::Gather(shelf, game, folder.Path() / "Assets/Resources/bundle" / toolFolder, out);
    Start();
  }

  TempFolder folder;
  std::filesystem::path assets = folder.Path() / "assets";
  levels::Shelf shelf{assets};
};

}  // namespace cabinet::test
