#pragma once

#include "core/sound_tool.h"

namespace cabinet {

/// The sounds that are loaded ahead.
struct GameAssets : Singleton<GameAssets> {
  void Init() { coinMoveSoundId = SoundTool::inst().LoadSound("Sound/Common/coin_move", "mp3"); }

  int coinMoveSoundId = 0;
};

}  // namespace cabinet
