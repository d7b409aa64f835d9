#pragma once

#include "games/tangram/region.h"
#include "platform/base/random.h"

/// Ways to cut a container into pieces. Each gives nothing when its attempt fails.
namespace cabinet::tangram {

/// Into rectangles of about `meanArea` cells.
std::vector<Region> CutIntoRectangles(const packing::Spots& cells, int meanArea, Random& random);

/// Into `count` pieces of similar size and with few corners, by cuts along the grid and its
/// diagonals. `bendChance` is how often a cut turns a corner, which makes pieces that interlock.
std::vector<Region> CutAslant(const Region& container, int count, double bendChance,
                              Random& random);

}  // namespace cabinet::tangram
