/*
 * Makes a flow level by weaving paths over a drawn board until their ends can be joined in just
 * one way. FindStart merges single lanes down to the wanted number of paths and shakes them until
 * they are unique; Climb then tries small changes and keeps those that stay unique and are worth
 * no less. Weaves speak of lanes, which become cells only when the answers are written. When the
 * drawing or the start fails, there is no level.
 */
#include "games/flow/flow_maker.h"

#include <algorithm>
#include <cmath>

#include "games/flow/weave.h"

namespace cabinet::flow {
namespace {

// Making rates many weaves, so it gives up on a long search early, and a search given up counts as
// not unique.
constexpr int GUESSES_TO_MAKE = 8000, GUESSES_TO_PROVE = 1000000;
constexpr int STIRS_TO_SETTLE = 20000;
constexpr int STIRS_TO_CHANGE = 2000;
constexpr int SEARCHES_FOR_A_START = 40;
/// A pair fewer is worth this much difficulty to the climb: long paths make the better picture.
constexpr double WORTH_OF_A_MERGE = 1;

struct RatedWeave {
  Weave weave;
  FlowRating rating;

  double Worth() const { return rating.difficulty - WORTH_OF_A_MERGE * weave.Count(); }
};

FlowRating RateWeave(const LaneGraph& graph, const std::vector<Path>& paths, int maxGuesses) {
  FlowRating rating{CountLinkages(graph, paths, maxGuesses)};
  for (const Path& path : paths) {
    // Five lanes are four steps; if their ends lie two steps apart, they add a detour of 2.
    rating.detour += static_cast<int>(path.size()) - 1 - graph.Distance(path.front(), path.back());
  }
  // Each doubling of 1 + guesses adds 3.5, rounded to tenths. With 3 guesses, a detour of 6 and 25
  // lanes, the difficulty is 7 + 1.5 + 12.5 = 21.
  const double searching = std::round(35 * std::log2(1 + rating.linkages.guesses)) / 10;
  rating.difficulty = searching + rating.detour / 4.0 + CountOf(graph.All()) / 2.0;
  return rating;
}

/// Makes at least that many changes, and goes on until the weave is playable.
bool Change(Weave& weave, int changes, int fewest, Random& random) {
  for (int i = 0; i < STIRS_TO_CHANGE; ++i) {
    // A stir that changes nothing does not count. Once enough have counted, the weave is tested
    // after each further change. On failure it stays changed, which is why Climb works on a copy.
    if (weave.Stir(fewest, random) && --changes <= 0 && weave.IsPlayable()) return true;
  }
  return false;
}

std::optional<RatedWeave> FindStart(const LaneGraph& graph, int colors, Random& random) {
  Weave weave(graph);
  for (int i = 0; i < STIRS_TO_SETTLE && weave.Count() > colors; ++i) weave.Stir(colors, random);
  if (weave.Count() > colors) return std::nullopt;

  for (int i = 0; i < SEARCHES_FOR_A_START && Change(weave, 2 * colors, colors, random); ++i) {
    const FlowRating rating = RateWeave(graph, weave.Paths(), GUESSES_TO_MAKE);
    if (rating.linkages.IsUnique()) return RatedWeave{weave, rating};
  }
  return std::nullopt;
}

void Climb(RatedWeave& best, const LaneGraph& graph, const FlowRecipe& recipe, Random& random) {
  for (int i = 0; i < recipe.climbs; ++i) {
    RatedWeave trial = best;
    if (!Change(trial.weave, random.Range(1, 6), recipe.fewest, random)) continue;
    trial.rating = RateWeave(graph, trial.weave.Paths(), GUESSES_TO_MAKE);
    // Equal worth is taken too, so the climb can wander over level ground instead of sticking.
    if (trial.rating.linkages.IsUnique() && trial.Worth() >= best.Worth()) best = std::move(trial);
  }
}

/// Paths that are over at a glance, or one that swallows the board, make a poorer level.
double Merit(const std::vector<Path>& paths, int laneCount) {
  double merit = 0;
  for (const Path& path : paths) {
    merit -= std::max<long>(0, 5 - std::ssize(path));
    // With 25 lanes, paths of 5 to 10 cost nothing, while one of 3 or of 12 costs 2.
    merit -= std::max<long>(0, std::ssize(path) - 2 * laneCount / 5);
  }
  return merit;
}

}  // namespace

FlowRating RateLevel(const FlowLevelData& level) {
  // Only the ends and lengths count, so a bridge need not be told apart by lane.
  std::vector<Path> paths;
  for (const FlowAnswerData& answer : level.lstAnswer) paths.push_back(answer.lstGridIndex);
  return RateWeave(LaneGraph(level), paths, GUESSES_TO_PROVE);
}

std::optional<levels::Candidate> MakeFlowLevel(const FlowRecipe& recipe, Random& random) {
  auto level = DrawBoard(recipe.board, random);
  if (!level) return std::nullopt;
  const LaneGraph graph(*level);
  auto found = FindStart(graph, random.Range(recipe.fewest, recipe.most + 1), random);
  if (!found) return std::nullopt;
  Climb(*found, graph, recipe, random);

  std::vector<Path> paths = found->weave.Paths();
  random.Shuffle(paths);
  // A copy, because Merit still needs the lengths of these paths after their cells are moved away.
  for (Path path : paths) {
    for (int& lane : path) lane = graph.CellOf(lane);
    level->lstAnswer.push_back({std::move(path)});
  }
  return levels::Candidate{ToText(*level), RateLevel(*level).difficulty,
                           Merit(paths, CountOf(graph.All()))};
}

}  // namespace cabinet::flow
