#pragma once

#include "levels/campaign.h"

namespace cabinet::tangram {

/// The levels of `TANGRAM_SHAPES`: the figures, each cut into pieces.
void AddFigures(levels::Campaign& campaign);

}  // namespace cabinet::tangram
