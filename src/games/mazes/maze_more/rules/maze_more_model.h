/*
 * Keeps the frog maze's level where its code can reach it through one shared instance, beside the
 * resource paths of its sounds, given without file extensions.
 */
#pragma once

#include "games/mazes/maze_more/rules/level_data.h"
#include "platform/base/singleton.h"

namespace cabinet::maze_more {

struct MazeMoreModel : Singleton<MazeMoreModel> {
  static constexpr std::string_view SOUND_PLAYER_BACK_PATH = "Sound/MazeMore/frog_back";
  static constexpr std::string_view SOUND_PLAYER_MOVE_PATH = "Sound/MazeMore/frog_move";
  static constexpr std::string_view SOUND_WIN = "Sound/MazeMore/frog_win";

  /// The last level that was loaded.
  MazeMoreLevelData levelData;
};

}  // namespace cabinet::maze_more
