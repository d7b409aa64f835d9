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
  double from = 0.3, to = 1;
};

/// A snake is made harder by polish, which leaves less time for choice.
template <class Recipe>
constexpr int CANDIDATES_PER_LEVEL = std::same_as<Recipe, SnakeRecipe> ? 5 : 20;

/// Adds the batches' levels, mixed by rising difficulty.
template <class Recipe>
void Add(levels::Campaign& campaign, std::initializer_list<Batch<Recipe>> batches) {
  std::vector<levels::Candidate> chosen;
  for (const auto& batch : batches) {
    const auto made = campaign.Choose(
        {batch.count, batch.count * CANDIDATES_PER_LEVEL<Recipe>, batch.from, batch.to},
        [&](Random& random) { return MakeLevel(batch.recipe, random); });
    chosen.insert(chosen.end(), made.begin(), made.end());
  }
  campaign.AddRising(std::move(chosen));
}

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
  level.lstGuide = {
      {{RED, "tzhiying1"}, {BLUE, "tzhiying2"}, {YELLOW, "tzhiying3"}, {GREEN, "tzhiying4"}}};
  return level;
}

}  // namespace

void MakeColorFillCampaign(levels::Campaign& campaign) {
  const auto add = [&](std::initializer_list<Batch<ColorRecipe>> all) { Add(campaign, all); };

  // Each kind of mark has a few gentle levels to itself before it is mixed in.
  campaign.BeginMode();
  campaign.Add({ToText(ColorFillTutorial())});
  add({{2, {{4, 4}, 0, 3}, 0, 0.5}, {3, {{4, 4}, 2, 3}, 0.2}, {4, {{5, 5}, 3, 4}, 0, 0.7}});
  add({{2, {{4, 4}, 0, 3, {STRAIGHT}}, 0, 0.7}, {4, {{5, 5}, 1, 4, {STRAIGHT, STRAIGHT}}, 0, 0.7}});
  add({{2, {{4, 4}, 0, 3, {LOCK, KEY}}, 0, 0.7}, {4, {{5, 5}, 2, 4, {LOCK, KEY}}, 0.1, 0.8}});
  add({{2, {{4, 4}, 0, 3, {NUMBER}}, 0, 0.7}, {4, {{5, 5}, 1, 4, {NUMBER, NUMBER}}, 0.1, 0.8}});
  add({{4, {{5, 6}, 2, 5}, 0.2, 0.8},
       {4, {{5, 5}, 0, 4, {STRAIGHT, NUMBER}}},
       {4, {{5, 6}, 2, 5, {LOCK, KEY, STRAIGHT}}, 0.2, 0.8}});

  campaign.BeginMode();
  add({{2, {{5, 5}, 2, 4, {BENT}}, 0, 0.6}, {3, {{5, 6}, 2, 5, {BENT, BENT}}, 0.2, 0.8}});
  add({{8, {{6, 6}, 4, 5}},
       {7, {{6, 6}, 2, 5, {STRAIGHT, STRAIGHT, BENT}}, 0.2, 0.9},
       {7, {{6, 6}, 2, 6, {LOCK, KEY, KEY}}},
       {7, {{6, 6}, 0, 5, {NUMBER, NUMBER, NUMBER}}, 0.2, 0.9},
       {6, {{6, 6}, 4, 5, {LOCK, KEY, BENT, NUMBER}}}});

  campaign.BeginMode();
  add({{8, {{7, 7}, 7, 7}},
       {8, {{6, 7}, 2, 6, {BENT, BENT, STRAIGHT, STRAIGHT}}, 0.4},
       {8, {{6, 7}, 4, 6, {LOCK, LOCK, KEY, NUMBER}}, 0.4},
       {8, {{7, 7}, 5, 7, {NUMBER, NUMBER, NUMBER}}, 0.2, 0.9},
       {8, {{7, 7}, 5, 7, {LOCK, KEY, KEY, BENT, STRAIGHT}}, 0.2, 0.9}});

  campaign.BeginMode();
  add({{6, {{7, 8}, 8, 8}, 0.5},
       {9, {{7, 7}, 3, 7, {BENT, BENT, STRAIGHT, NUMBER}}, 0.5},
       {9, {{7, 8}, 6, 8, {LOCK, LOCK, KEY, KEY, NUMBER, BENT}}},
       {8, {{7, 8}, 4, 8, {NUMBER, NUMBER, NUMBER, NUMBER}}},
       {8, {{8, 8}, 10, 8, {STRAIGHT, STRAIGHT, BENT, BENT}}}});

  campaign.BeginMode();
  add({{10, {{8, 8}, 6, 9, {BENT, BENT, STRAIGHT, NUMBER, NUMBER}}, 0.5},
       {10, {{8, 8}, 6, 9, {LOCK, LOCK, KEY, KEY, NUMBER, NUMBER, BENT}}, 0.5},
       {10, {{8, 9}, 10, 10, {NUMBER, NUMBER, STRAIGHT, STRAIGHT, BENT}}, 0.4},
       {10, {{8, 9}, 8, 10, {LOCK, LOCK, KEY, KEY, NUMBER, NUMBER, BENT, STRAIGHT}}, 0.4}});
}

void MakeFillOneLineCampaign(levels::Campaign& campaign) {
  const auto addMode = [&](std::initializer_list<Batch<SnakeRecipe>> batches) {
    campaign.BeginMode();
    Add(campaign, batches);
  };

  campaign.BeginMode();
  campaign.Add({ToText(OpenBoard({3, 3}, {{0, 1, 2, 5, 4, 3, 6, 7, 8}}, {ColorType::BLACK}))});
  Add<SnakeRecipe>(campaign, {{4, {{4, 4}, 2}, 0},
                              {7, {{4, 5}, 2}, 0.2},
                              {14, {{5, 5}, 3}, 0.2},
                              {14, {{5, 6}, 4}, 0.2, 0.9}});
  addMode({{8, {{5, 6}, 4, 40}}, {20, {{6, 6}, 4, 10}}, {12, {{6, 7}, 6, 5}, 0.2, 0.8}});
  addMode({{16, {{6, 7}, 6, 80}}, {16, {{7, 7}, 7, 40}}, {8, {{6, 8}, 6, 30}}});
  addMode({{10, {{7, 7}, 7, 200}, 0.5}, {18, {{7, 8}, 8, 100}}, {12, {{8, 8}, 10, 60}}});
  addMode({{12, {{8, 8}, 10, 250}, 0.5}, {14, {{8, 9}, 12, 200}}, {14, {{8, 10}, 14, 200}}});
}

}  // namespace cabinet::colorfill
