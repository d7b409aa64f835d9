/*
 * Lays out the campaigns of both fill games as tables of recipes, mode by mode towards larger
 * boards. For each batch the campaign makes more candidates than are needed and picks from a given
 * share of them, and the batches of one call are then merged by rising difficulty. The order of
 * the calls therefore shapes a mode, not the order of the batches within a call. The one-line game
 * also carries one set of outlines through all its modes, to keep boards from coming back.
 */
#include "games/color_fill/fill_makers.h"
#include "games/color_fill/outline.h"

namespace cabinet::colorfill {
namespace {

using enum Mark;

/// So many levels from one recipe, taken from that share of its candidates, easy to hard.
template <class Recipe>
struct Batch {
  int count;
  Recipe recipe;
  // By default the easiest 30 percent of the candidates are passed over.
  double from = 0.3, to = 1;
};

using Candidates = std::vector<levels::Candidate>;

template <class Recipe>
Candidates Choose(levels::Campaign& campaign, const Batch<Recipe>& batch, int count, int among) {
  return campaign.Choose({count, among, batch.from, batch.to},
                         [&](Random& random) { return MakeLevel(batch.recipe, random); });
}

/// Adds the batches' levels, mixed by rising difficulty.
void Add(levels::Campaign& campaign, std::initializer_list<Batch<ColorRecipe>> batches) {
  Candidates chosen;
  for (const auto& batch : batches) {
    // Twenty candidates for each level: a batch of 4 is chosen from 80.
    std::ranges::move(Choose(campaign, batch, batch.count, 20 * batch.count),
                      std::back_inserter(chosen));
  }
  campaign.AddRising(std::move(chosen));
}

std::string OutlineOf(const levels::Candidate& candidate) {
  const LevelData level = *ParseLevel(candidate.text);
  std::vector<int> cells;
  // Only blocked against open cells count, so two snakes with different starts or routes on one
  // board give the same text.
  for (const Grid& grid : level.lstGridData) cells.push_back(grid.colorType == ColorType::NONE);
  return levels::CanonicalGrid(cells, level.Size(), 2);
}

/// The same for snakes. A board with only another start feels like a repeat, so it is used again
/// only when there are too few others.
void Add(levels::Campaign& campaign, std::initializer_list<Batch<SnakeRecipe>> batches,
         std::set<std::string>& outlines) {
  Candidates chosen;
  for (const auto& batch : batches) {
    Candidates kept, repeats;
    // Twice the needed number is chosen, to leave room for dropping repeats. An outline counts as
    // used once it turns up here, even if its level is not taken in the end.
    for (auto& made : Choose(campaign, batch, 2 * batch.count, 5 * batch.count)) {
      (outlines.insert(OutlineOf(made)).second ? kept : repeats).push_back(std::move(made));
    }
    // Relies on the choice above having returned at least as many levels as the batch needs.
    for (int i = 0; std::ssize(kept) < batch.count; ++i) kept.push_back(repeats[i]);
    // Spreads the picks evenly over what was kept: 4 out of 7 are those at 0, 1, 3 and 5, so both
    // easy and hard ones stay in.
    for (int i = 0; i < batch.count; ++i) chosen.push_back(kept[i * kept.size() / batch.count]);
  }
  campaign.AddRising(std::move(chosen));
}

// Nothing is blocked, so the paths given must cover the whole board. Cells are numbered row by row
// from 0: on a 4x4 board, 3, 7, 11 and 15 are the last column.
LevelData OpenBoard(IVec2 size, const Paths& paths, const std::vector<ColorType>& colors) {
  Random unused;
  return Outline::Draw(size, 0, unused)->WithAnswer(paths, colors);
}

/// Its paths are those that the hand draws in `assets/UI/ColorFill/ColorFillPlayFrame.xml`.
LevelData ColorFillTutorial() {
  using enum ColorType;
  LevelData level =
      OpenBoard({4, 4}, {{0, 1, 2}, {3, 7, 11, 15}, {4, 8, 12, 13}, {6, 5, 9, 10, 14}},
                {RED, BLUE, YELLOW, GREEN});
  // The order of these steps matters beyond the display: the kit that proves and plays the level
  // draws its colours in this order.
  level.lstGuide = {
      {{RED, "tzhiying1"}, {BLUE, "tzhiying2"}, {YELLOW, "tzhiying3"}, {GREEN, "tzhiying4"}}};
  return level;
}

}  // namespace

// The first batch below reads as 2 levels of 4x4 with no blocked cell and three colours, from the
// easier half of the candidates. Counts add up to 40 levels a mode, the tutorial included, so a
// change to one batch needs a matching change in another.
void MakeColorFillCampaign(levels::Campaign& campaign) {
  // Each kind of mark has a few gentle levels to itself before it is mixed in.
  campaign.BeginMode();
  campaign.Add({ToText(ColorFillTutorial())});
  Add(campaign,
      {{2, {{4, 4}, 0, 3}, 0, 0.5}, {3, {{4, 4}, 2, 3}, 0.2}, {4, {{5, 5}, 3, 4}, 0, 0.7}});
  Add(campaign,
      {{2, {{4, 4}, 0, 3, {STRAIGHT}}, 0, 0.7}, {4, {{5, 5}, 1, 4, {STRAIGHT, STRAIGHT}}, 0, 0.7}});
  Add(campaign,
      {{2, {{4, 4}, 0, 3, {LOCK, KEY}}, 0, 0.7}, {4, {{5, 5}, 2, 4, {LOCK, KEY}}, 0.1, 0.8}});
  Add(campaign,
      {{2, {{4, 4}, 0, 3, {NUMBER}}, 0, 0.7}, {4, {{5, 5}, 1, 4, {NUMBER, NUMBER}}, 0.1, 0.8}});
  Add(campaign, {{4, {{5, 6}, 2, 5}, 0.2, 0.8},
                 {4, {{5, 5}, 0, 4, {STRAIGHT, NUMBER}}},
                 {4, {{5, 6}, 2, 5, {LOCK, KEY, STRAIGHT}}, 0.2, 0.8}});

  campaign.BeginMode();
  // Bent marks make their first appearance in this mode, so they get their own short run before
  // the larger mix.
  Add(campaign, {{2, {{5, 5}, 2, 4, {BENT}}, 0, 0.6}, {3, {{5, 6}, 2, 5, {BENT, BENT}}, 0.2, 0.8}});
  Add(campaign, {{8, {{6, 6}, 4, 5}},
                 {7, {{6, 6}, 2, 5, {STRAIGHT, STRAIGHT, BENT}}, 0.2, 0.9},
                 {7, {{6, 6}, 2, 6, {LOCK, KEY, KEY}}},
                 {7, {{6, 6}, 0, 5, {NUMBER, NUMBER, NUMBER}}, 0.2, 0.9},
                 {6, {{6, 6}, 4, 5, {LOCK, KEY, BENT, NUMBER}}}});

  campaign.BeginMode();
  Add(campaign, {{8, {{7, 7}, 7, 7}},
                 {8, {{6, 7}, 2, 6, {BENT, BENT, STRAIGHT, STRAIGHT}}, 0.4},
                 {8, {{6, 7}, 4, 6, {LOCK, LOCK, KEY, NUMBER}}, 0.4},
                 {8, {{7, 7}, 5, 7, {NUMBER, NUMBER, NUMBER}}, 0.2, 0.9},
                 {8, {{7, 7}, 5, 7, {LOCK, KEY, KEY, BENT, STRAIGHT}}, 0.2, 0.9}});

  campaign.BeginMode();
  Add(campaign, {{6, {{7, 8}, 8, 8}, 0.5},
                 {9, {{7, 7}, 3, 7, {BENT, BENT, STRAIGHT, NUMBER}}, 0.5},
                 {9, {{7, 8}, 6, 8, {LOCK, LOCK, KEY, KEY, NUMBER, BENT}}},
                 {8, {{7, 8}, 4, 8, {NUMBER, NUMBER, NUMBER, NUMBER}}},
                 {8, {{8, 8}, 10, 8, {STRAIGHT, STRAIGHT, BENT, BENT}}}});

  // The last two batches use ten colours, which is all that the level maker can choose from.
  campaign.BeginMode();
  Add(campaign,
      {{10, {{8, 8}, 6, 9, {BENT, BENT, STRAIGHT, NUMBER, NUMBER}}, 0.5},
       {10, {{8, 8}, 6, 9, {LOCK, LOCK, KEY, KEY, NUMBER, NUMBER, BENT}}, 0.5},
       {10, {{8, 9}, 10, 10, {NUMBER, NUMBER, STRAIGHT, STRAIGHT, BENT}}, 0.4},
       {10, {{8, 9}, 8, 10, {LOCK, LOCK, KEY, KEY, NUMBER, NUMBER, BENT, STRAIGHT}}, 0.4}});
}

void MakeFillOneLineCampaign(levels::Campaign& campaign) {
  // Shared by all modes, so a board from an early mode also counts as a repeat in a later one.
  std::set<std::string> outlines;
  const auto addMode = [&](std::initializer_list<Batch<SnakeRecipe>> batches) {
    campaign.BeginMode();
    Add(campaign, batches, outlines);
  };

  // Written out instead of calling the helper above, because the tutorial has to come between the
  // start of the mode and its batches.
  campaign.BeginMode();
  // One snake through all nine cells: right along the top row, back through the middle and right
  // again along the bottom.
  campaign.Add({ToText(OpenBoard({3, 3}, {{0, 1, 2, 5, 4, 3, 6, 7, 8}}, {ColorType::BLACK}))});
  Add(campaign,
      {{4, {{4, 4}, 2}, 0}, {5, {{4, 5}, 2}, 0.1}, {12, {{5, 5}, 3}, 0.1}, {18, {{5, 6}, 4}, 0.1}},
      outlines);
  addMode({{6, {{5, 7}, 5, 20}}, {14, {{6, 6}, 4, 6}}, {20, {{6, 7}, 6, 5}, 0.2, 0.9}});
  addMode({{16, {{6, 7}, 6, 80}}, {16, {{7, 7}, 7, 40}}, {8, {{6, 8}, 6, 30}}});
  addMode({{10, {{7, 7}, 7, 200}, 0.5}, {18, {{7, 8}, 8, 100}}, {12, {{8, 8}, 10, 60}}});
  addMode({{12, {{8, 8}, 10, 250}, 0.5}, {14, {{8, 9}, 12, 200}}, {14, {{8, 10}, 14, 200}}});
}

}  // namespace cabinet::colorfill
