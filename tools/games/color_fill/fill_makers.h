#pragma once

#include "games/color_fill/marks.h"
#include "levels/campaign.h"

namespace cabinet::colorfill {

struct ColorRecipe {
  IVec2 size;
  int blocked, colors;
  /// In the order of placing.
  std::vector<Mark> marks;
};

/// A colour-fill level with only a few solutions, where each mark rules out as many as it can.
std::optional<levels::Candidate> MakeLevel(const ColorRecipe& recipe, Random& random);

struct SnakeRecipe {
  IVec2 size;
  int blocked;
  /// How many small changes are tried in search of a harder level.
  int polish = 0;
};

/// A fill-in-one-line level.
std::optional<levels::Candidate> MakeLevel(const SnakeRecipe& recipe, Random& random);

void MakeColorFillCampaign(levels::Campaign& campaign);
void MakeFillOneLineCampaign(levels::Campaign& campaign);

}  // namespace cabinet::colorfill
