#pragma once

#include "core/sound_tool.h"
#include "games/mazes/moonie/rules/level_data.h"

namespace cabinet::moonie {

/// What the loader leaves for the play window.
struct MoonieModel : Singleton<MoonieModel> {
  MoonieLevelData levelData;
  /// Played when a slide ends.
  SoundClip cilMove;
  /// The paint of each ball.
  std::vector<Color> allColorLattice;
};

}  // namespace cabinet::moonie
