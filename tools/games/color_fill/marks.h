#pragma once

#include "games/color_fill/fill_search.h"
#include "platform/base/random.h"

namespace cabinet::colorfill {

enum class Mark { STRAIGHT, BENT, NUMBER, KEY, LOCK };

/// Adds a mark that agrees with the level's answer, on the cell where it rules out most of the
/// other solutions. Marks keep off starts and away from each other. Place locks before keys: a key
/// then goes where the answer reaches it before any lock. False when no cell will do.
bool PlaceMark(LevelData& level, Mark mark, const std::vector<Paths>& solutions, Random& random);

}  // namespace cabinet::colorfill
