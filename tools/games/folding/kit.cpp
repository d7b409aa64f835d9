/*
 * Makes, proves, compares, rates and plays folding levels. Reach supplies the answer and the
 * difficulty of a level: the teaching levels are rated by it, proofs replay its folds in the
 * game's model, and play swipes them on the screen. Where a level carries a guide, the guide's
 * folds are replayed and swiped instead. The other levels are chosen by bands of difficulty, which
 * rise from mode to mode.
 */
#include "games/folding/maker.h"
#include "games/folding/player.h"
#include "levels/symmetry.h"

namespace cabinet::folding {
namespace {

using levels::Campaign;
using levels::Candidate;
using levels::Level;
using Folds = std::vector<FoldingBlocksOperationModel>;

FoldingBlocksLevelData Read(const Level& level) {
  FoldingBlocksLevelData data = levels::Readable(ParseFoldingBlocksLevel(level.text));
  // Cells are measured as bits of a Mask, so its size limits the board. Checking here stops a
  // larger one before a Reach is built from it.
  Require(data.width * data.height <= std::ssize(Mask()), "the board is too large to measure");
  return data;
}

/// A tutorial's folds, which are all of its answer, or else the solution's.
Folds AnswerOf(const FoldingBlocksLevelData& level) {
  Folds guided;
  for (const auto& [color, direction] : level.lstGuideData) guided.push_back({color, direction});
  const auto answer = Reach(level).Answer();
  // Asked of guided levels too, so a guide cannot cover for a level that Reach fails to solve.
  Require(answer.has_value(), "no folds lay out its solution");
  return guided.empty() ? *answer : guided;
}

void Teach(Campaign& campaign, const std::vector<std::string_view>& picture,
           std::vector<FoldingBlocksGuideData> guide = {}) {
  FoldingBlocksLevelData level = FromPicture(picture);
  level.lstGuideData = std::move(guide);
  // Taking the value throws when Reach finds no difficulty, so such a picture never enters the
  // campaign.
  campaign.Add({level.ToJson(), Reach(level).Difficulty().value()});
}

/// Adds `each` levels of every recipe, all within one band of difficulty.
void Mix(Campaign& campaign, int each, double min, double max, const std::vector<Recipe>& recipes) {
  // Hard levels are rare, so there are fewer to choose from.
  const int choices = min < 24 ? 20 : 8;
  // The run holds for each recipe by itself. With 8 levels each and a band from 17, a recipe has
  // 160 candidates; with a band from 24 it has 64.
  const levels::Run run{.count = each, .candidates = each * choices, .min = min, .max = max};
  std::vector<Candidate> all;
  for (const Recipe& recipe : recipes) {
    const auto chosen = campaign.Choose(run, Maker(recipe));
    all.insert(all.end(), chosen.begin(), chosen.end());
  }
  campaign.AddRising(std::move(all));
}

class FoldingBlocksKit : public levels::Kit {
  void Generate(Campaign& campaign) const override {
    using enum Direction;
    campaign.BeginMode();
    // A fold doubles its piece, so three folds take colour 0 from one cell to 2, 4 and then all 8.
    Teach(campaign, {"aaaa", "Aaaa"}, {{0, RIGHT}, {0, UP}, {0, RIGHT}});
    Teach(campaign, {"aabb", "aabb", "aabB", "Aabb"},
          {{0, UP}, {0, RIGHT}, {0, UP}, {1, DOWN}, {1, LEFT}, {1, UP}});
    Teach(campaign, {".aa.", "aaaa", "AAaa", ".Aa."}, {{0, RIGHT}, {0, UP}});
    Teach(campaign, {"aaaa", "abBa", "Abba", "AAaa"});
    Teach(campaign, {"aAaa", "aaaa", "aaaa", "aaaa"});
    // Three recipes of 2, three of 3 and four of 5 make 35 levels, which with the five above fill
    // the mode to 40. The later modes reach 40 with five recipes of 8.
    Mix(campaign, 2, 1.5, 5, {{{4, 4}, 2, 1}, {{4, 5}, 2, 2}, {{4, 6}, 2, 2}});
    Mix(campaign, 3, 4.5, 7.5, {{{4, 4}, 3}, {{4, 5}, 3, 1}, {{6, 4}, 3, 2}});
    Mix(campaign, 5, 7.5, 11,
        {{{4, 6}, 3, 1, 6}, {{6, 5}, 3, 2, 6}, {{5, 6}, 4, 2, 4}, {{6, 6}, 4, 2, 4}});
    campaign.BeginMode();
    Mix(campaign, 8, 11, 17,
        {{{5, 6}, 4, 1, 12},
         {{6, 6}, 4, 1, 12},
         {{6, 6}, 5, 2, 12},
         {{6, 7}, 5, 3, 12},
         {{6, 8}, 4, 3, 12}});
    campaign.BeginMode();
    Mix(campaign, 8, 17, 24,
        {{{6, 6}, 5, 0, 20},
         {{6, 7}, 5, 2, 20},
         {{6, 8}, 6, 2, 20},
         {{8, 8}, 6, 3, 16},
         {{7, 8}, 6, 3, 20}});
    campaign.BeginMode();
    // The band starts where the last one ended, and from 24 on Mix asks for fewer candidates.
    Mix(campaign, 8, 24, 33,
        {{{6, 8}, 6, 1, 30},
         {{7, 8}, 7, 1, 24},
         {{8, 8}, 7, 2, 24},
         {{7, 10}, 7, 3, 24},
         {{8, 9}, 8, 3, 24}});
    campaign.BeginMode();
    Mix(campaign, 8, 33, 99,
        {{{8, 8}, 8, 0, 50},
         {{8, 9}, 8, 2, 40},
         {{8, 10}, 9, 2, 40},
         {{8, 10}, 10, 3, 40},
         {{9, 10}, 10, 3, 40}});
  }

  void Prove(const Level& level) const override {
    const FoldingBlocksLevelData data = Read(level);
    FoldingBlocksGameModel model;
    model.Init(data);
    Require(!model.CheckGameComplete(), "it is won at the start");
    for (const auto& [color, direction] : AnswerOf(data)) {
      // What this returns is what FoldBlocks takes, so each fold is tested on the board that the
      // folds before it have left.
      const auto added = model.CanFoldBlocks(color, direction);
      Require(added.has_value(), "colour {} cannot fold {}", color, direction);
      model.FoldBlocks(color, direction, *added);
    }
    Require(model.CheckGameComplete(), "its answer does not win");
    Require(Reach(data).Difficulty().has_value(), "reasoning does not find one solution");

    // The answer has already won on this model, so without a reset the hints would prove nothing.
    model.Reset();
    while (model.Tip()) {
    }
    Require(model.CheckGameComplete(), "hints do not win");
  }

  std::string Canonical(const Level& level) const override {
    const FoldingBlocksLevelData data = Read(level);
    // The same pieces with other starts are no new level.
    std::vector<int> owners(data.width * data.height, NO_COLOR);
    for (int color = 0; color < data.ColorCount(); ++color) {
      for (const Cells& cells : {data.lstStartGrids[color], data.lstTipGrids[color]}) {
        // A piece's start cells and its tip cells get the same number, so the split between them
        // leaves no trace. Cells in neither keep NO_COLOR.
        for (IVec2 cell : cells) owners[cell.y * data.width + cell.x] = color;
      }
    }
    return levels::CanonicalGrid(owners, {data.width, data.height}, 0);
  }

  Json Rate(const Level& level) const override {
    const Reach reach(Read(level));
    const auto answer = reach.Answer();
    Json report = Json::Object({{"solved", answer.has_value()}});
    // Without an answer there are no folds to count, so the report says no more than that it is
    // unsolved.
    if (!answer) return report;
    report.Set("folds", answer->size()).Set("orderMatters", reach.DoesOrderMatter());
    // An answer may exist without a difficulty; the entry is then left out.
    if (const auto difficulty = reach.Difficulty()) report.Set("difficulty", *difficulty);
    return report;
  }

  void Play(const Level& level, Driver& driver) const override {
    // The folds go in the order of the answer, since a fold may depend on those before it.
    for (FoldingBlocksOperationModel fold : AnswerOf(Read(level))) Swipe(driver, fold);
  }
};

const levels::Registration<FoldingBlocksKit> REGISTRATION{GameName::FOLDING_BLOCKS};

}  // namespace
}  // namespace cabinet::folding
