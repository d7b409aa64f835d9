/*
 * Makes, checks, rates and plays the levels of this game. Recipes are turned into candidates by
 * Offer, picked by difficulty in Mix, and given their answers in Add, while lessons come from
 * pictures and take the tutorial's swipes as their answer. The other methods of the kit read a
 * finished level back from its text, so they judge what was stored and not what was meant.
 */
#include "driver/driver.h"
#include "games/mazes/moonie/rules/tutorial.h"
#include "games/moonie/maker.h"
#include "games/moonie/slide_graph.h"
#include "levels/campaign.h"
#include "levels/symmetry.h"
#include "platform/toolkit/widget.h"

namespace cabinet::moonie {
namespace {

using levels::Campaign;
using levels::Candidate;
using levels::Level;

/// One hint plays this many slides, and must not be enough to win.
constexpr int HINT_SLIDES = 5;

MoonieLevelData Read(const Level& level) {
  return levels::Readable(MoonieLevelData::FromJson(level.text));
}

/// Adds levels by rising difficulty, each with its answer.
void Add(Campaign& campaign, std::vector<Candidate> levels) {
  // The answer is worked out only here, for the levels that were chosen, because
  // SlideGraph::Answer plays many whole games for each one.
  for (Candidate& candidate : levels) {
    MoonieLevelData level = *MoonieLevelData::FromJson(candidate.text);
    level.pathInfo = SlideGraph(level).Answer();
    candidate.text = level.ToJson();
  }
  campaign.AddRising(std::move(levels));
}

/// Adds a level that the tutorial's swipes win.
void Teach(Campaign& campaign, const std::vector<std::string_view>& picture) {
  MoonieLevelData level = FromPicture(picture);
  // The answer is rolled from the swipes and not searched for, because Prove demands exactly these
  // swipes of a guided level.
  level.pathInfo = Rolled(level, GUIDED_SWIPES);
  campaign.Add({level.ToJson()});
}

/// Among levels of one difficulty, the best has the most places to stop and think.
std::optional<Candidate> Offer(const Recipe& recipe, Random& random) {
  const auto level = MakeLevel(recipe, random);
  if (!level) return std::nullopt;
  const SlideGraph graph(*level);
  // This is the same limit that Prove applies, so a level that is too short is turned away before
  // it can be chosen.
  if (graph.CanWinIn(HINT_SLIDES)) return std::nullopt;
  return Candidate{level->ToJson(), graph.Difficulty(), static_cast<double>(graph.Stops().size())};
}

/// Adds `each` levels of every recipe, all within one band of difficulty.
void Mix(Campaign& campaign, int each, double min, double max, const std::vector<Recipe>& recipes) {
  // Asking for 4 levels gives 24 candidates for each recipe, not for the whole batch.
  const levels::Run run{.count = each, .candidates = each * 6, .min = min, .max = max};
  std::vector<Candidate> all;
  for (const Recipe& recipe : recipes) {
    const auto chosen = campaign.Choose(run, [&](Random& random) { return Offer(recipe, random); });
    all.insert(all.end(), chosen.begin(), chosen.end());
  }
  Add(campaign, std::move(all));
}

class MoonieKit : public levels::Kit {
  void Generate(Campaign& campaign) const override {
    using enum Balance;
    campaign.BeginMode();
    Teach(campaign, {".....", ".###.", ".###.", ".###.", "o...."});
    // Both pictures must yield to the same swipes. Here the ball can only leave to the right; up,
    // left and down then take it round the ring and into the stub below, and every floor cell is
    // crossed.
    Teach(campaign, {"##....", "##.##.", "##.##.", "##.##.", "o.....", "##.###"});
    Mix(campaign, 4, 6, 9.5, {{5, 5}, {6, 6, FREE, 1}});
    Mix(campaign, 5, 9.5, 14, {{6, 6}, {6, 6, TURNED, 2}, {7, 6, MIRRORED, 2}});
    Mix(campaign, 5, 14, 22, {{6, 7, FREE, 3}, {7, 7, MIRRORED, 4}, {7, 7, TURNED}});
    campaign.BeginMode();
    // Each mode's band starts where the one before it ends, here at 22. The numbers are average
    // slides per game, as SlideGraph::Difficulty counts them.
    Mix(campaign, 8, 22, 38,
        {{7, 8}, {7, 8, FREE, 6}, {7, 9, MIRRORED, 6}, {8, 8, TURNED, 4}, {8, 9, TURNED, 10}});
    campaign.BeginMode();
    Mix(campaign, 8, 38, 62,
        {{9, 10}, {8, 9, FREE, 8}, {9, 10, MIRRORED, 10}, {9, 9, TURNED, 14}, {9, 10, TURNED, 4}});
    campaign.BeginMode();
    Mix(campaign, 8, 62, 110,
        {{10, 11, FREE, 2},
         {10, 11, FREE, 14},
         {11, 11, MIRRORED, 16},
         {10, 11, TURNED, 20},
         {10, 12, TURNED, 6}});
    campaign.BeginMode();
    Mix(campaign, 8, 110, 400,
        {{12, 13, FREE, 4},
         {12, 14, FREE, 20},
         {11, 13, MIRRORED, 24},
         {12, 13, TURNED, 28},
         {12, 14, TURNED, 10}});
  }

  // Checks the stored answer first, then the hints, then the maze itself. One play object serves
  // the first two, so it has to be reset in between.
  void Prove(const Level& level) const override {
    const MoonieLevelData data = Read(level);
    MooniePlay play(data);
    Require(!play.IsWon(), "it is won at the start");

    const auto swipes = SwipesOf(data.pathInfo);
    // Rolling the swipes again lets the ball run until something stops it. A path that turned
    // halfway along a corridor would come out different here, even if it crossed every cell.
    Require(Rolled(data, swipes) == data.pathInfo, "its answer turns where the ball cannot stop");
    for (Cell cell : data.pathInfo) play.MoveTo(cell);
    Require(play.IsWon(), "its answer does not win");

    // Every round goes back to the start, so the restored hint path has to bring the ball and its
    // paint forward by itself. The loop ends when no hint is left, and only then must the level be
    // won.
    for (play.Reset(); play.HasHint();) {
      play.Reset();
      play.RestoreHintPath();
      for (const Replay::Move& move : play.HintDataFindPath().moves) play.MoveTo(move.cell);
    }
    Require(play.IsWon(), "hints do not win");

    // The lesson pictures can be won in four slides, so the limit below would refuse them. They
    // are held to the tutorial's swipes instead.
    if (IsGuided(level)) {
      Require(std::ranges::equal(swipes, GUIDED_SWIPES), "its answer is not the tutorial's");
    } else {
      const SlideGraph graph(data);
      Require(graph.IsSafe(), "the ball can be left where it cannot finish");
      Require(!graph.CanWinIn(HINT_SLIDES), "{} slides win it", HINT_SLIDES);
    }
  }

  std::string Canonical(const Level& level) const override {
    const MoonieLevelData data = Read(level);
    // The same maze with the ball somewhere else is no new level.
    std::vector<int> floor;
    // The ball's cell is not NO_WALK, so it counts as plain floor.
    for (LatticeType type : data.levelData) floor.push_back(type != LatticeType::NO_WALK);
    return levels::CanonicalGrid(floor, {data.width, data.Height()}, 2);
  }

  Json Rate(const Level& level) const override {
    const MoonieLevelData data = Read(level);
    const SlideGraph graph(data);
    Json report = Json::Object({{"safe", graph.IsSafe()}, {"stops", graph.Stops().size()}});
    // Both figures come from games that are played until they are won. On a maze that is not safe
    // such a game might never end, so they are left out of the report.
    if (graph.IsSafe()) {
      report.Set("slides", SwipesOf(graph.Answer()).size()).Set("difficulty", graph.Difficulty());
    }
    return report;
  }

  void Play(const Level& level, Driver& driver) const override {
    const MoonieLevelData data = Read(level);
    const Vec2 middle = driver.Get("frmPlayArea").GlobalBox().Center();
    Cell ball = *data.Start();
    for (MoveDirection direction : SwipesOf(data.pathInfo)) {
      // A step from the origin gives the direction as an offset of one cell, which is stretched to
      // a drag of 20 units.
      const Cell way = Step({}, direction);
      driver.Drag({middle, middle + 20.f * Vec2(way.X, way.Y)});
      // The ball takes a frame for each cell.
      const Path slide = FindPath(data, ball, direction);
      // The slide begins with the cell where the ball already is, so crossing 4 cells waits 5
      // frames. The next drag must not come while the ball still rolls.
      driver.Step(static_cast<int>(slide.size()));
      ball = slide.back();
    }
  }
};

const levels::Registration<MoonieKit> REGISTRATION{GameName::MOONIE};

}  // namespace
}  // namespace cabinet::moonie
