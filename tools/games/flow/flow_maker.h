#pragma once

#include <optional>

#include "games/flow/flow_boards.h"
#include "games/flow/linkage_search.h"
#include "levels/campaign.h"

namespace cabinet::flow {

struct FlowRating {
  Linkages linkages;
  /// How many steps the answers take beyond the shortest ways between their dots.
  int detour = 0;
  double difficulty = 0;
};

FlowRating RateLevel(const FlowLevelData& level);

struct FlowRecipe {
  BoardPlan board;
  /// The fewest and the most colours.
  int fewest, most;
  /// How many small changes are tried, in search of a harder level.
  int climbs = 0;
};

/// A level with exactly one way to join its dots, or nothing when the attempt found none.
std::optional<levels::Candidate> MakeFlowLevel(const FlowRecipe& recipe, Random& random);

/// Makes every level of `FLOW` or `FLOW_EXTEND`.
void MakeFlowCampaign(levels::Campaign& campaign);

}  // namespace cabinet::flow
