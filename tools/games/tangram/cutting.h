#pragma once

#include "games/tangram/region.h"
#include "platform/base/random.h"

/// Cuts a container into pieces. Gives nothing when its attempt fails.
namespace cabinet::tangram {

/// Into `count` pieces of similar size and with few corners, by cuts along the grid and its
/// diagonals. `bendChance` is how often a cut turns a corner, which makes pieces that interlock.
std::vector<Region> CutAslant(const Region& container, int count, double bendChance,
                              Random& random);

}  // namespace cabinet::tangram
