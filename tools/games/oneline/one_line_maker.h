#pragma once

#include "games/lines/oneline/rules/path_data.h"
#include "levels/campaign.h"

namespace cabinet::oneline {

/// Makes the levels of `ONE_LINE` or `ONE_LINE_EXTEND`.
void MakeLevels(levels::Campaign& campaign);

/// How hard a level with an answer is for a naive player.
double MeasureDifficulty(const PathData& data);

}  // namespace cabinet::oneline
