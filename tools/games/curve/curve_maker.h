#pragma once

#include "games/lines/curve/rules/curve_level_data.h"
#include "levels/campaign.h"

namespace cabinet::curve {

void MakeLevels(levels::Campaign& campaign);

/// How hard a level with tips is for a naive player.
double MeasureDifficulty(const OneLineCurveLevelData& level);

/// Places along one pass of a curve, close enough together to be a finger's path.
std::vector<geo::Point> TraceOf(const OneLineCurveLevelData& level, OneLineCurveTipData pass);

/// Whether a finger that follows the tips draws exactly them, and so wins.
bool FingerWins(const OneLineCurveLevelData& level);

}  // namespace cabinet::curve
