#pragma once

#include "platform/base/delegate.h"
#include "progress/game_slt_info.h"

/// Where every game reports the life of the selected level.
namespace cabinet::GamePlayMonitor {

/// The level is ready: starts the clock, and the counts below from 0.
void GameStart();
void UseTipOnce();
void UndoOnce();
void ResetOnce();

/// The level is won: `RecordWin`, the coins of a level-up, and then the level-complete window after
/// `delay` seconds, the time that the game's own celebration needs.
void CompleteGame(float delay);

/// What a win came to.
struct Win {
  GameSltInfo stage;
  bool isFirstFinish = false;
  /// The player's, before the win.
  int oldLevel = 0, oldExp = 0;
  /// The seconds by which the level-complete window must wait for the brain effect, if any.
  float extraDelay = 0;
};

/// For a game that completes its levels by itself. Stores the result; a first win also counts for
/// the mode, the brain, the missions and experience. It pays nothing for a level-up: only
/// `CompleteGame` does.
Win RecordWin(int passSecond, bool usedTips);

/// Runs the action after that many seconds, unless the player leaves the stage first.
void AfterDelay(float seconds, Action action);
/// Drops those actions. Every way out of a stage calls it.
void LeaveStage();

}  // namespace cabinet::GamePlayMonitor
