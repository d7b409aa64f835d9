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

/// The level that opens the game, whose hands the play frame draws.
levels::Candidate MakeGuide(GameName game);
/// The puzzle as a level, dealt into the tray and rated. Nothing when its pieces do not fit the
/// tray unmagnified, or the board cannot be filled.
std::optional<levels::Candidate> Offer(Puzzle puzzle, GameName game, Random& random);

}  // namespace cabinet::tangram
