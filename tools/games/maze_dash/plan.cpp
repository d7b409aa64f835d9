/*
 * Fills the campaign with levels that a search has already won. A picture or a recipe becomes a
 * level, Offer rates it and packs it as a candidate, and Add sorts a batch and writes mode, number
 * and colour into each. Mix gathers the picks of all its recipes before it calls Add, so they are
 * mingled by difficulty.
 */
#include "games/maze_dash/plan.h"

#include <bit>

#include "games/maze_dash/maker.h"
#include "games/maze_dash/picture.h"
#include "games/maze_dash/rating.h"

namespace cabinet::maze_dash {
namespace {

using levels::Campaign;
using levels::Candidate;

/// The best levels have one way through and few walls.
std::optional<Candidate> Offer(MazeDashLevelData level) {
  MazeDashModel model = Started(level);
  const auto rating = Rating::Of(model);
  if (!rating) return std::nullopt;
  level.staAnswer = rating->shortest;
  // The bit width grows by one with each doubling: 1 solution costs 1, 2 or 3 cost 2, 4 to 7 cost
  // 3. Four items of whatever kind cost 1 more. The sum is negated below, so that fewer blemishes
  // give the higher number.
  const double blemishes =
      std::bit_width<unsigned>(rating->solutions) + 0.25 * level.dicItemData.size();
  return Candidate{level.ToJson(), rating->Difficulty(), -blemishes};
}

/// Adds levels by rising difficulty, writing into each where it stands.
void Add(Campaign& campaign, std::vector<Candidate> levels) {
  const int colours = MazeDashConfigData::Standard().colorCount;
  // Stable, so that levels of equal difficulty keep the order of their recipes.
  std::ranges::stable_sort(levels, {}, &Candidate::difficulty);
  for (Candidate& candidate : levels) {
    MazeDashLevelData level = *MazeDashLevelData::FromJson(candidate.text);
    level.mode = LevelOf(campaign.Next().mode);
    level.level = campaign.Next().num;
    // The colour moves on by one with each level and starts one further in each mode: mode 1 level
    // 1 gives 0, mode 2 level 1 gives 1, wrapping at the number of colours.
    level.playerColorIndex = (level.mode + level.level - 2) % colours;
    candidate.text = level.ToJson();
    campaign.Add(std::move(candidate));
  }
}

// A picture that cannot be won makes value() throw, so a lesson is not dropped silently. Batches
// of one keep the lessons in the order written below.
void Teach(Campaign& campaign, const std::vector<std::string_view>& picture) {
  Add(campaign, {Offer(FromPicture(picture)).value()});
}

/// Adds `each` levels of every recipe, all within one band of difficulty.
void Mix(Campaign& campaign, int each, double min, double max, const std::vector<Recipe>& recipes) {
  // Whole-number division: 2 levels ask for 5 candidates, 5 ask for 12.
  const levels::Run run{.count = each, .candidates = each * 5 / 2, .min = min, .max = max};
  std::vector<Candidate> all;
  for (const Recipe& recipe : recipes) {
    const auto chosen = campaign.Choose(run, [&](Random& random) {
      const auto level = MakeLevel(recipe, random);
      return level ? Offer(*level) : std::nullopt;
    });
    all.insert(all.end(), chosen.begin(), chosen.end());
  }
  Add(campaign, std::move(all));
}

void MakeLessons(Campaign& campaign) {
  // The tutorial's hands swipe right in the first level, and right, up and left in the second.
  Teach(campaign, {"____", "1...", "____"});
  Teach(campaign, {"....", "___.", "1..."});
  Teach(campaign, {"1..#", ".#..", ".##.", "...."});
  Mix(campaign, 2, 0, 1.6, {{4, 4}});
  Mix(campaign, 2, 1.7, 2.3, {{4, 4}, {5, 5}});

  Teach(campaign, {"1...", "....", "2...", "...."});
  Mix(campaign, 2, 1.2, 2.6, {{4, 4, 2}, {5, 5, 2}});

  Teach(campaign, {"1.x..", ".___.", ".___.", "....."});
  Mix(campaign, 2, 1.4, 2.8, {{4, 4, 1, 1}, {5, 5, 1, 2}});

  Teach(campaign, {"1..v", ".__.", ".__.", "^..<"});
  Mix(campaign, 2, 1.6, 3, {{4, 4, 1, 0, 1}, {5, 5, 1, 0, 2}});

  Teach(campaign, {"1..O", "____", "O...", "...."});
  Mix(campaign, 2, 1.8, 3.2, {{4, 4, 1, 0, 0, true}, {5, 5, 1, 0, 0, true}});

  Teach(campaign, {"....", ".__k", ".__.", "1L.."});
  Mix(campaign, 2, 2, 3.3, {{4, 5, 1, 0, 0, false, 1, 1}, {5, 5, 1, 0, 0, false, 2, 1}});

  // Each recipe here joins two mechanics: two snakes with a breakable wall, an arrow with portals,
  // a breakable wall with a key and a lock.
  Mix(campaign, 2, 3, 3.7, {{5, 5, 2, 1}, {5, 5, 1, 0, 1, true}, {5, 6, 1, 1, 0, false, 1, 1}});
}

}  // namespace

void MakeModes(Campaign& campaign) {
  campaign.BeginMode();
  MakeLessons(campaign);

  // Columns, rows, snakes, breakable walls, arrows, portals, keys, locks.
  campaign.BeginMode();
  Mix(campaign, 5, 3.4, 5.2,
      {{6, 6},
       {5, 6, 2},
       {5, 6, 1, 3},
       {6, 6, 1, 0, 3},
       {6, 6, 1, 0, 0, true},
       {6, 6, 1, 0, 0, false, 2, 1},
       {5, 5, 2, 0, 2},
       {6, 6, 3}});
  campaign.BeginMode();
  // The band starts at 5.2, where the one before it ends; the later modes follow on in the same
  // way.
  Mix(campaign, 5, 5.2, 6.8,
      {{7, 7},
       {6, 7, 2},
       {7, 7, 1, 2, 2},
       {6, 7, 1, 0, 2, true},
       {6, 6, 2, 0, 0, true},
       {7, 7, 1, 2, 0, false, 2, 1},
       {6, 6, 2, 0, 0, false, 1, 1},
       {6, 6, 3, 1, 2}});
  campaign.BeginMode();
  Mix(campaign, 5, 6.8, 8.2,
      {{7, 8, 1, 2, 0, true},
       {7, 8, 2, 0, 3},
       {7, 7, 2, 2, 0, true},
       {8, 8, 1, 0, 3, true},
       {7, 7, 1, 2, 2, false, 1, 2},
       {7, 8, 2, 1, 2, false, 2, 1},
       {7, 8, 3, 0, 0, true},
       {8, 8, 2}});
  campaign.BeginMode();
  Mix(campaign, 5, 8.2, 20,
      {{8, 9, 1, 3, 3, true},
       {8, 8, 1, 2, 3, true, 1, 1},
       {9, 9, 2, 0, 4, true},
       {8, 8, 2, 2, 2, true, 1, 1},
       {7, 8, 2, 3, 2, true},
       {8, 8, 2, 2, 2, false, 2, 2},
       {7, 8, 3, 1, 3, true},
       {8, 8, 3, 2, 2, false, 1, 1}});
}

}  // namespace cabinet::maze_dash
