#include "games/plumber/plumber_maker.h"

namespace cabinet::plumber {
namespace {

using enum Outline;

/// From `least` to `most`, both included.
struct Amount {
  int least = 0, most = least;

  int Draw(Random& random) const { return random.Range(least, most + 1); }
};

/// So many levels of one kind, taken from that share of its candidates, easy to hard.
struct Batch {
  int count, side;
  Amount networks, tees, crosses, doubleBends, blends;
  std::vector<Outline> outlines{FULL};
  int gaps = 0;
  double from = 0.4, to = 1;
};

constexpr int CANDIDATES_PER_LEVEL = 12;

std::vector<levels::Candidate> Choose(levels::Campaign& campaign, const Batch& batch) {
  const auto make = [&](Random& random) {
    const PipeworkPlan plan{batch.side,
                            random.Pick(batch.outlines),
                            batch.gaps,
                            batch.networks.Draw(random),
                            batch.tees.Draw(random),
                            batch.crosses.Draw(random),
                            batch.doubleBends.Draw(random)};
    return MakePlumberLevel(plan, batch.blends.Draw(random), random);
  };
  return campaign.Choose({batch.count, batch.count * CANDIDATES_PER_LEVEL, batch.from, batch.to},
                         make);
}

/// Adds the batches' levels, mixed by rising difficulty.
void Add(levels::Campaign& campaign, std::initializer_list<Batch> batches) {
  std::vector<levels::Candidate> chosen;
  for (const Batch& batch : batches) {
    const auto made = Choose(campaign, batch);
    chosen.insert(chosen.end(), made.begin(), made.end());
  }
  campaign.AddRising(std::move(chosen));
}

/// The level that the hand guide is laid out for: three straights in a row, a tap each.
levels::Candidate FirstLevel() {
  const auto board = [](int rotation) {
    PlumberLevelData level{.mapLength = 5,
                           .pipeList = {{10, PipeType::START, PipeColor::BLUE, 270}}};
    for (int cell : {11, 12, 13})
      level.pipeList.push_back({cell, PipeType::STRAIGHT, {}, rotation});
    level.pipeList.push_back({14, PipeType::END, PipeColor::BLUE, 90});
    return level;
  };
  return RecordLevel(board(90), board(0)).value();
}

// A batch reads: count, side, networks, Ts, crosses, double bends, blends, outlines, gaps.
// Each new piece has two small levels to itself before it is mixed with the others.
void AddLessons(levels::Campaign& campaign) {
  campaign.BeginMode();
  campaign.Add(FirstLevel());
  Add(campaign, {{1, 3, {1}, {}, {}, {}, {}, {FULL}, 2, 0},
                 {1, 3, {1}},
                 {3, 4, {1}, {}, {}, {}, {}, {FULL, ROUNDED}, 0, 0}});
  Add(campaign, {{5, 4, {2}}});
  Add(campaign, {{3, 4, {1}, {1}}});
  Add(campaign, {{8, 5, {2}, {0, 1}, {}, {}, {}, {ROUNDED, RING}, 0, 0.1},
                 {18, 5, {2, 3}, {0, 3}, {}, {}, {}, {FULL}, 0, 0.1}});

  campaign.BeginMode();
  Add(campaign, {{2, 4, {2}, {}, {1}}});
  Add(campaign, {{16, 5, {2, 3}, {0, 2}, {1, 2}, {}, {}, {FULL, FULL, ROUNDED}, 0, 0.6},
                 {22, 6, {2, 3}, {0, 2}, {1, 2}, {}, {}, {FULL, ROUNDED, RING}, 0, 0, 0.7}});

  campaign.BeginMode();
  Add(campaign, {{1, 3, {1}, {1}, {}, {}, {1}}, {2, 4, {1}, {1}, {}, {}, {1}}});
  Add(campaign, {{8, 5, {2}, {1, 3}, {0, 1}, {}, {1}, {FULL}, 0, 0.7},
                 {29, 6, {2, 3}, {1, 4}, {0, 2}, {}, {1}, {FULL, FULL, ROUNDED}}});

  campaign.BeginMode();
  Add(campaign, {{2, 4, {2}, {}, {}, {1}}});
  Add(campaign, {{6, 5, {2, 3}, {1, 2}, {0, 1}, {1, 2}, {0, 1}, {FULL}, 0, 0.7},
                 {32, 6, {2, 3}, {1, 4}, {0, 2}, {1, 3}, {0, 1}, {FULL, FULL, ROUNDED}}});
}

}  // namespace

void MakePlumberCampaign(levels::Campaign& campaign) {
  AddLessons(campaign);
  const std::vector<Outline> shaped{ROUNDED, DIAMOND, RING};
  const std::vector<Outline> large{ROUNDED, DIAMOND, RING, CROSS};
  const auto addMode = [&](Batch batch, std::vector<Outline> outlines) {
    Batch carved = batch;
    carved.count = 40 - batch.count;
    carved.outlines = std::move(outlines);
    campaign.BeginMode();
    Add(campaign, {batch, carved});
  };
  addMode({24, 7, {3}, {2, 4}, {1, 3}, {1, 2}, {0, 1}}, shaped);
  addMode({28, 7, {3, 4}, {3, 6}, {1, 3}, {3, 5}, {1, 2}}, shaped);
  addMode({24, 8, {3, 4}, {3, 6}, {1, 4}, {2, 4}, {1, 2}}, large);
  addMode({28, 8, {3, 4}, {5, 8}, {2, 4}, {4, 7}, {1, 2}}, shaped);
  addMode({24, 9, {3, 5}, {5, 8}, {2, 5}, {4, 7}, {1, 2}}, large);
  addMode({32, 9, {4, 5}, {7, 11}, {2, 5}, {7, 11}, {2, 3}}, {ROUNDED});
}

}  // namespace cabinet::plumber
