#pragma once

#include <optional>

#include "games/pipes/plumber/rules/plumber_level.h"
#include "games/plumber/pipework.h"
#include "levels/campaign.h"

namespace cabinet::plumber {

/// Records a solved board's answer with the game's solver, and joins it to the same board turned as
/// `scrambled` is and flooded. Nothing when the level can't be proved.
std::optional<levels::Candidate> RecordLevel(const PlumberLevelData& solved,
                                             PlumberLevelData scrambled);

/// A level in which `blends` of the networks mix two colours. Each of those needs a T.
std::optional<levels::Candidate> MakePlumberLevel(const PipeworkPlan& plan, int blends,
                                                  Random& random);

void MakePlumberCampaign(levels::Campaign& campaign);

}  // namespace cabinet::plumber
