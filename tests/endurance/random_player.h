#pragma once

#include <deque>

#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace cabinet::endurance {

/// Launches the app and plays it at random, drawing a frame now and then. It overrules the app's
/// wish to quit, so that one launch lasts. A screen with no way out fails the test.
class RandomPlayer : public Tracked {
 public:
  explicit RandomPlayer(DriverOptions options);
  ~RandomPlayer();

  /// Any stage of the game, but often one of the first, where the tutorials are.
  GameSltInfo PickStage(GameName game);
  /// Enters the stage and wins it. It must not have a saved game.
  void Win(const GameSltInfo& stage);
  /// Taps and strokes in the middle of the screen, where the boards are, and taps for tips.
  void Scribble(int steps);
  /// Returns to the lobby as a lost player would, by the back key and random touches.
  void GoHome();
  /// Enters a stage with coins to spend, perhaps wins it, pokes about and goes home.
  void Visit(GameName game);

  /// Touches and back keys so far.
  int Inputs() const { return _inputs; }

  Random random;
  Driver driver;

 private:
  void OnFrame();
  void OnLogEntry(const LogEntry& entry);
  void TakeBreak();
  [[noreturn]] void GiveUp(std::string_view why) const;

  std::deque<std::string> _lastLogged;
  int _inputs = 0;
  int _frames = 0;
  int _blankFrames = 0;
};

}  // namespace cabinet::endurance
