#pragma once

#include <string>

#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet {

/// "{level}_{stage}": names a stage in level files, stage records, missions and guide tables.
inline std::string LevelKey(int level, int stage) {
  return std::to_string(level) + '_' + std::to_string(stage);
}
inline std::string LevelKey(GameMode mode, int stage) { return LevelKey(LevelOf(mode), stage); }

/// One stage of one game. `GameSltInfo::inst()` is the current selection: what the player is
/// playing or about to play. `LobbyUtils` writes it; games and windows read it.
struct GameSltInfo {
  GameName name{};
  GameMode mode = GameMode::EASY;
  /// The stage, counted from 1.
  int num = 0;

  static GameSltInfo& inst() { return Instance<GameSltInfo>(); }

  /// The argument, or the selected one in place of `DEF`.
  static GameName Resolve(GameName name) { return name == GameName::DEF ? inst().name : name; }
  static GameMode Resolve(GameMode mode) { return mode == GameMode::DEF ? inst().mode : mode; }

  int Level() const { return LevelOf(mode); }
  std::string Key() const { return LevelKey(mode, num); }
  bool operator==(const GameSltInfo&) const = default;
};

}  // namespace cabinet
