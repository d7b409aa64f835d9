#pragma once

#include "games/packing/packing.h"
#include "games/shapes/block/rules/block_level.h"
#include "levels/campaign.h"

namespace cabinet::block {

void MakeBlockCampaign(levels::Campaign& campaign);

/// The cells of each shape.
std::vector<packing::Spots> ShapesOf(const BlockLevelData& level);

}  // namespace cabinet::block
