#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/shapes/escape/rules/escape_map.h"
#include "levels/symmetry.h"
#include "platform/base/random.h"

namespace cabinet::escape {

/// A level from rows of letters, one for each block, and dots. "A" is the marked block, number 0,
/// and leaves to the right or downwards; the others are numbered in the order of the alphabet.
EscapeMap FromPicture(const std::vector<std::string_view>& rows);

/// The level turned or mirrored.
EscapeMap Turned(const EscapeMap& map, levels::Symmetry symmetry);

struct Recipe {
  IVec2 size;
  /// The fewest drags that are to win it.
  int moves;
};

/// Adds, removes and replaces blocks at random, keeping what makes the board no easier, until it
/// needs the recipe's moves. Nothing when it gets stuck before that. The exit may be on any side.
std::optional<EscapeMap> MakeLevel(const Recipe& recipe, Random& random);

}  // namespace cabinet::escape
