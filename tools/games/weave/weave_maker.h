#pragma once

#include "levels/campaign.h"

namespace cabinet::weave {

/// Makes each goal by playing random legal moves, mostly in mirrored pairs.
void MakeLevels(levels::Campaign& campaign);

}  // namespace cabinet::weave
