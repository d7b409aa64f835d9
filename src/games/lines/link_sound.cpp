/*
 * Plays the numbered sound for a link in a run.
 */
#include "games/lines/link_sound.h"

#include <algorithm>

#include "core/sound_tool.h"
#include "platform/base/format.h"

namespace cabinet::lines {

constexpr int CONTINUOUS_LINK_SOUND_COUNT = 15;
constexpr char SOUND_LINK[] = "OneLine/1line_connect{0}";

void PlayRunSound(int link) {
  // Link 20 gives min(20, 15) = 15, so long runs repeat the last note.
  const int note = std::min(link, CONTINUOUS_LINK_SOUND_COUNT);
  SoundTool::inst().PlaySoundEffect("Sound/" + Format(SOUND_LINK, note));
}

}  // namespace cabinet::lines
