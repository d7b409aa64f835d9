#pragma once

#include <gtest/gtest.h>

#include "platform/host/prefs.h"
#include "progress/char_model.h"
#include "progress/lobby_model.h"
#include "progress/stage_model.h"

namespace cabinet::test {

/// The shipped catalogue and an empty save, on the first launch, with no app running.
class FreshPlayer : public testing::Test {
 protected:
  FreshPlayer() {
    lobby.Init4Dev();
    player.isFirstAwake = true;
  }

  /// Stores a mode's first stages as won.
  void Pass(GameName game, GameMode mode, int stages) {
    for (int stage = 1; stage <= stages; ++stage) {
      StageModel::inst().UpdateRecord(game, LevelOf(mode), stage, 0);
    }
    lobby.SavePassStageNum(game, mode, stages);
  }

  host::Prefs& prefs = host::Prefs::inst();
  LobbyModel& lobby = LobbyModel::inst();
  CharModel& player = CharModel::inst();
};

}  // namespace cabinet::test
