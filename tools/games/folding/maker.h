#pragma once

#include "games/folding/tiling.h"
#include "levels/campaign.h"

namespace cabinet::folding {

/// A level from rows of letters, the top row first: "A" for a start cell of colour 0, "a" for the
/// rest of its solution, and so on; a dot for a hole.
FoldingBlocksLevelData FromPicture(const std::vector<std::string_view>& rows);

struct Recipe {
  IVec2 size;
  int colors;
  /// The most bites that are taken out of the board, each with its mirror images.
  int bites = 0;
  /// How many other starts are tried, in search of a harder level.
  int polish = 0;
};

/// Cuts a symmetrical board into pieces that folds can make, and chooses a start in each. It offers
/// only levels with one solution, which reasoning finds and a wrong order of folds misses.
class Maker {
 public:
  explicit Maker(const Recipe& recipe) : _recipe(recipe), _tiler(recipe.size) {}

  std::optional<levels::Candidate> operator()(Random& random) const;

 private:
  std::optional<Mask> Outline(Random& random) const;
  FoldingBlocksLevelData LevelOf(const std::vector<Piece>& pieces,
                                 const std::vector<int>& starts) const;

  Recipe _recipe;
  Tiler _tiler;
};

}  // namespace cabinet::folding
