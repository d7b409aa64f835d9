#pragma once

#include "games/shapes/tangram/rules/tangram_level.h"
#include "games/tangram/region.h"
#include "levels/campaign.h"

namespace cabinet::tangram {

void MakeTangramCampaign(levels::Campaign& campaign);

/// A level as regions. Edges that leave the grid and its diagonals are only approached.
struct Puzzle {
  Region board;
  /// As they lie in the answer.
  std::vector<Region> pieces;

  static Puzzle Of(const TangramLevelData& level);
  packing::Rating Rate() const;
};

}  // namespace cabinet::tangram
