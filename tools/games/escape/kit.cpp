/*
 * Ties the escape game to the level tools: it generates a campaign and proves, compares, rates and
 * plays single levels. Generate takes the opening levels from pictures through Teach and the
 * others from Ramp, which has Offer make and judge candidates. The other methods begin by parsing
 * the level's text with Read. Prove holds two separate solvers against the level, the full Cluster
 * of positions and the hint from EscapeSearch, and replays the hint on an EscapeModel.
 */
#include <chrono>

#include "games/escape/cluster.h"
#include "games/escape/maker.h"
#include "games/escape/player.h"
#include "games/shapes/escape/rules/escape_model.h"
#include "games/shapes/escape/rules/escape_search.h"
#include "levels/campaign.h"

namespace cabinet::escape {
namespace {

using levels::Campaign;
using levels::Candidate;
using levels::Level;

constexpr int MOST_COLUMNS = 6;
constexpr int MOST_POSITIONS = 100000;

EscapeMap Read(const Level& level) { return levels::Readable(ParseEscapeMap(level.text)); }

Cluster ClusterOf(const EscapeMap& map) {
  auto cluster = Cluster::Explore(map, MOST_POSITIONS);
  Require(cluster.has_value(), "it has no way out, or too many positions");
  return std::move(*cluster);
}

// The steps clear the way but leave out the marked block's own drag through the exit, so Play has
// to end with DragOut.
std::vector<SolveStep> HintFor(const EscapeMap& map) {
  EscapeSearch search(EscapeTool::GetStartMapInfo(map), map);
  search.Finish();
  return search.GetSolveStep();
}

void Teach(Campaign& campaign, const EscapeMap& map) {
  // Position 0 is the start, so the blocks stay as drawn and only "minMove" is filled in.
  const EscapeMap level = ClusterOf(map).LevelAt(0);
  campaign.Add({level.ToJson(), static_cast<double>(level.minMove)});
}

/// Among levels of as many moves, the best has few idle blocks and a long way out.
std::optional<Candidate> Offer(const Recipe& recipe, Random& random) {
  const auto level = MakeLevel(recipe, random);
  if (!level) return std::nullopt;
  // Blocks that one shortest win never touches. MakeLevel returns only the map, so the cluster is
  // explored anew here.
  const int idle = std::ssize(level->cellData) - ClusterOf(*level).BlocksUsed(0);
  const EscapeCell& marked = level->Marked();
  // The nearer end of the block counts, and the stride turns cell numbers into cells: on a board 6
  // wide, cells 12 and 13 with the exit at 17 give min(5, 4) / 1 = 4.
  const int way = std::min(std::abs(marked.data.front() - level->mapOut),
                           std::abs(marked.data.back() - level->mapOut)) /
                  level->Stride(marked.direction);
  // With a way of 4 cells and 2 idle blocks the merit is 0.75 * 4 - 2 = 1.
  return Candidate{level->ToJson(), static_cast<double>(level->minMove), 0.75 * way - idle};
}

/// Adds `each` levels for every number of moves in a range, on the sizes in turn.
void Ramp(Campaign& campaign, int fewest, int most, int each, const std::vector<IVec2>& sizes) {
  // Long solutions are rare, so there are fewer to choose from.
  const levels::Run run{.count = 1, .candidates = most <= 12 ? 4 : most <= 17 ? 2 : 1};
  for (int moves = fewest; moves <= most; ++moves) {
    for (int i = 0; i < each; ++i) {
      // The size follows the number of the coming level, not `i`, so the cycle does not begin
      // again with each number of moves.
      const Recipe recipe{sizes[campaign.Next().num % sizes.size()], moves};
      campaign.AddRun(run, [&](Random& random) { return Offer(recipe, random); });
    }
  }
}

class EscapeKit : public levels::Kit {
  // Each mode asks for 40 levels: the first 2 + 2 * 3 + 2 * 8 + 2 * 8, the last 4 * 8 + 4 * 2. The
  // number of moves rises from call to call.
  void Generate(Campaign& campaign) const override {
    campaign.BeginMode();
    Teach(campaign, FromPicture({".....", "...B.", "AA.B.", ".....", "..CC."}));
    Teach(campaign, FromPicture({"..A..", "..A..", ".BB..", "..CC.", "....."}));
    Ramp(campaign, 3, 4, 3, {{4, 4}, {5, 5}, {4, 5}});
    Ramp(campaign, 5, 6, 8, {{5, 5}, {5, 6}, {5, 5}, {6, 6}});
    Ramp(campaign, 7, 8, 8, {{5, 5}, {6, 6}, {5, 6}, {6, 6}});
    campaign.BeginMode();
    Ramp(campaign, 9, 12, 10, {{6, 6}, {5, 6}, {6, 6}, {5, 5}, {6, 6}});
    campaign.BeginMode();
    // The width comes first, so {6, 7} has seven rows and keeps within MOST_COLUMNS.
    Ramp(campaign, 13, 17, 8, {{6, 6}, {6, 6}, {5, 6}, {6, 6}, {6, 7}});
    campaign.BeginMode();
    Ramp(campaign, 18, 22, 8, {{6, 6}, {6, 6}, {6, 6}, {6, 7}});
    campaign.BeginMode();
    Ramp(campaign, 23, 26, 8, {{6, 6}});
    Ramp(campaign, 27, 30, 2, {{6, 6}});
  }

  void Prove(const Level& level) const override {
    const EscapeMap map = Read(level);
    Require(map.width <= MOST_COLUMNS, "it has more than {} columns", MOST_COLUMNS);
    for (const EscapeCell& block : map.cellData) {
      Require(block.data.size() >= 2, "block {} has one cell", block.idx);
    }
    const Cluster cluster = ClusterOf(map);
    // The stored number is compared with a fresh count, so a level whose blocks were edited
    // without its "minMove" is refused.
    Require(cluster.Moves(0) == map.minMove, "its fewest moves are {}", cluster.Moves(0));
    Require(cluster.MostSlides() < EscapeSearch::MAX_TRY_CNT, "a player can stray beyond hints");

    EscapeModel model;
    model.InitEscapeData(map, LevelOf(level.mode), level.num);
    Require(!model.CanEscape(), "the way is clear at the start");
    for (const SolveStep& step : HintFor(map)) {
      // Asked anew for each step, because the earlier steps have changed which cells are free.
      const std::vector<int> run = model.GetRectIndxs(step.escaperIndex);
      const std::vector<int>& cells = model.GetEscaper(step.escaperIndex).curBlockIdxs;
      const int shift = EscapeTool::GetShift(step, map.width);
      // The block shifts as a whole, so both ends are checked: cells 7 and 8 shifted by 2 need a
      // run that holds 9 and 10.
      Require(cells.front() + shift >= run.front() && cells.back() + shift <= run.back(),
              "the hint takes block {} out of its run", step.escaperIndex);
      model.MoveTo(step.escaperIndex, cells.front() + shift);
    }
    Require(model.CanEscape(), "the hint does not clear the way");
  }

  std::string Canonical(const Level& level) const override {
    const EscapeMap map = Read(level);
    // The exit tells the marked block's line, and its first cell which block that is.
    return levels::LeastOverSymmetries([&](levels::Symmetry symmetry) {
      const EscapeMap turned = Turned(map, symmetry);
      MapInfo mapInfo = EscapeTool::GetStartMapInfo(turned);
      levels::Relabeller relabel;
      // Block numbers are replaced so that two levels that differ only in their numbering can give
      // the same text. Empty cells keep their value and use up no label.
      for (int& entry : mapInfo) entry = entry == EMPTY ? EMPTY : relabel(entry);
      return fmt::format("{} {} {} {}", turned.width, turned.mapOut, turned.Marked().data.front(),
                         EscapeTool::GetMapKey(mapInfo));
    });
  }

  Json Rate(const Level& level) const override {
    const EscapeMap map = Read(level);
    const auto start = std::chrono::steady_clock::now();
    EscapeSearch search(EscapeTool::GetStartMapInfo(map), map);
    search.Finish();
    const std::vector<SolveStep> hint = search.GetSolveStep();
    // The time covers setting up the search, finishing it and reading the steps, but not parsing
    // the level.
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

    Json steps = Json::Array();
    for (const auto& [block, cells, direction] : hint) {
      steps.Push(Json::Array({block, cells, direction}));
    }
    return Json::Object({{"solved", search.canEscape()}, {"steps", steps}, {"ms", time.count()}});
  }

  void Play(const Level& level, Driver& driver) const override {
    // The first drag needs a board that takes touches; after that, each DragStep does its own
    // waiting.
    AwaitBoard(driver);
    for (const SolveStep& step : HintFor(Read(level))) DragStep(driver, step);
    DragOut(driver);
  }
};

const levels::Registration<EscapeKit> REGISTRATION{GameName::ESCAPE};

}  // namespace
}  // namespace cabinet::escape
