/*
 * Holds the recipes for both flow games and fills the campaign's modes from them. Each batch
 * yields its count of levels, picked from four times as many candidates; the batches of a mode are
 * then pooled, so that boards of different sizes mingle by difficulty. The opening level of the
 * classic game is written by hand and goes in ahead of the batches.
 */
#include "games/flow/flow_maker.h"

namespace cabinet::flow {
namespace {

using enum Outline;

/// So many levels from one recipe, taken from that share of its candidates, easy to hard.
struct Batch {
  int count;
  FlowRecipe recipe;
  // With these defaults the easiest three tenths of the candidates are passed over.
  double from = 0.3, to = 1;
};

constexpr int CANDIDATES_PER_LEVEL = 4;

/// Adds the batches' levels, mixed by rising difficulty.
void Add(levels::Campaign& campaign, std::initializer_list<Batch> batches) {
  std::vector<levels::Candidate> chosen;
  for (const Batch& batch : batches) {
    // A batch of 8 asks for 32 candidates. Each call of the lambda is one attempt, which may come
    // back with nothing.
    const auto made =
        campaign.Choose({batch.count, batch.count * CANDIDATES_PER_LEVEL, batch.from, batch.to},
                        [&](Random& random) { return MakeFlowLevel(batch.recipe, random); });
    chosen.insert(chosen.end(), made.begin(), made.end());
  }
  campaign.AddRising(std::move(chosen));
}

void AddMode(levels::Campaign& campaign, std::initializer_list<Batch> batches) {
  campaign.BeginMode();
  Add(campaign, batches);
}

/// The level of the hand guide: a straight path first, then ones that turn.
levels::Candidate FirstLevel() {
  // Cells count line by line from 0, so the first path runs along the top, and the second goes
  // down the left side and turns at 20. The six paths cover the 25 cells: 5 + 5 + 5 + 4 + 3 + 3.
  const FlowLevelData level{.width = 5,
                            .height = 5,
                            .lstGridData = std::vector(25, FlowGridState::Normal),
                            .lstAnswer = {{{0, 1, 2, 3, 4}},
                                          {{5, 10, 15, 20, 21}},
                                          {{6, 7, 8, 9, 14}},
                                          {{16, 11, 12, 13}},
                                          {{17, 18, 19}},
                                          {{22, 23, 24}}}};
  return {ToText(level), RateLevel(level).difficulty};
}

void MakeClassic(levels::Campaign& campaign) {
  campaign.BeginMode();
  campaign.Add(FirstLevel());
  // With the level above, the mode holds 1 + 8 + 13 + 18 = 40 levels; the counts of each later
  // mode here add up to 40 too.
  Add(campaign,
      {{8, {{5, 5}, 5, 5}, 0, 0.8}, {13, {{5, 5}, 4, 5, 10}, 0.1}, {18, {{6, 6}, 5, 6}, 0, 0.8}});
  // The first row reads: 14 levels of 6 by 6 cells with five or six colours and 30 climbs, from
  // the harder half of 56 candidates.
  AddMode(campaign, {{14, {{6, 6}, 5, 6, 30}, 0.5},
                     {6, {{6, 6, SQUARES, 1}, 4, 5, 30}, 0.5},
                     {20, {{7, 7}, 6, 7, 5}, 0.1, 0.9}});
  AddMode(campaign, {{14, {{7, 7}, 5, 7, 50}},
                     {10, {{7, 7, SQUARES, 1}, 5, 7, 60}, 0.5},
                     {8, {{6, 8}, 5, 7, 50}},
                     {8, {{8, 8}, 7, 9, 10}, 0.1, 0.8}});
  AddMode(campaign, {{16, {{8, 8}, 6, 9, 60}},
                     {10, {{8, 8, SQUARES, 1}, 6, 8, 80}},
                     {8, {{7, 9}, 6, 9, 60}},
                     {6, {{9, 9, SQUARES, 2}, 8, 10, 30}}});
  AddMode(campaign, {{22, {{9, 9}, 8, 11, 90}},
                     {10, {{9, 9, SQUARES, 1}, 7, 10, 120}},
                     {8, {{8, 9}, 7, 10, 120}, 0.5}});
}

void MakeExtended(levels::Campaign& campaign) {
  AddMode(campaign, {{12, {{5, 5, SQUARES, 0, 1}, 4, 5}, 0},
                     {14, {{6, 6, SQUARES, 0, 1}, 5, 6, 5}, 0.1},
                     {10, {{6, 6, SQUARES, 0, 2}, 5, 6, 20}},
                     {14, {{7, 7, SQUARES, 0, 1}, 6, 7, 10}, 0.1, 0.9}});
  AddMode(campaign, {{10, {{7, 7, SQUARES, 0, 2}, 5, 8, 50}},
                     {6, {{7, 7, SQUARES, 0, 3}, 5, 8, 50}},
                     {12, {{8, 8, SQUARES, 0, 2}, 7, 9, 50}},
                     {6, {{8, 8, SQUARES, 1, 2}, 7, 9, 50}},
                     {8, {{9, 9, SQUARES, 0, 3}, 8, 11, 60}},
                     {8, {{9, 9, SQUARES, 0, 4}, 8, 11, 80}}});
  // From here on the cells are hexagonal and there are no bridges. The widths are odd, and so are
  // the heights of boards with holes, as DrawBoard needs.
  AddMode(campaign, {{4, {{5, 5, HONEYCOMB}, 4, 5}, 0},
                     {10, {{5, 5, HEXES}, 4, 6, 10}, 0.1},
                     {16, {{7, 7, HONEYCOMB}, 5, 8, 20}, 0.1},
                     {8, {{7, 6, HEXES}, 6, 9, 20}},
                     {12, {{7, 7, HEXES}, 7, 9, 20}, 0.1, 0.9}});
  AddMode(campaign, {{10, {{7, 7, HEXES}, 6, 9, 100}, 0.5},
                     {6, {{7, 7, HEXES, 1}, 6, 9, 100}, 0.5},
                     {10, {{9, 7, HEXES}, 8, 11, 60}},
                     {14, {{9, 9, HONEYCOMB}, 9, 12, 70}},
                     {10, {{9, 9, HEXES, 1}, 9, 12, 70}}});
}

}  // namespace

void MakeFlowCampaign(levels::Campaign& campaign) {
  campaign.Game() == GameName::FLOW ? MakeClassic(campaign) : MakeExtended(campaign);
}

}  // namespace cabinet::flow
