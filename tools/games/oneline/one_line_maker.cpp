/*
 * Lays out the order of the levels and turns each composed figure into a level text with its
 * difficulty. MakeLevels hands Publish to the composer, then runs the sequence for the campaign's
 * game, which mixes fixed sketches with runs of figures made to given ranges. Publish rebuilds a
 * figure as path data, with its trail as the answer. MeasureDifficulty plays such data through
 * StrokeWalk, which puts the game's own stroke behind the interface that the figures code expects.
 */
#include "games/oneline/one_line_maker.h"

#include <map>

#include "games/figures/composer.h"
#include "games/figures/measure.h"
#include "games/lines/oneline/rules/stroke.h"

namespace cabinet::oneline {
namespace {

using figures::Composer;
using enum figures::Arrow;

// Start has to come first: Moves reads the current point without a check, and Undo begins again
// from the remembered start.
class StrokeWalk : public figures::Walk {
 public:
  explicit StrokeWalk(OneLineModel& model) : _stroke(model) {
    // Both ends list each other, even for an edge with a direction; Moves later strikes out what
    // CanPass refuses.
    for (const Edge& edge : _stroke.Edges()) {
      _neighbours[edge.beginIndex].push_back(edge.endIndex);
      _neighbours[edge.endIndex].push_back(edge.beginIndex);
    }
  }

  void Start(int point) override {
    _stroke.Reset();
    _stroke.Begin(_start = point);
  }
  std::vector<int> Moves() const override {
    const int from = *_stroke.Current();
    // A point without edges has no entry here, and `at` would throw for it.
    std::vector<int> moves = _neighbours.contains(from) ? _neighbours.at(from) : std::vector<int>();
    std::erase_if(moves, [&](int to) { return !_stroke.CanPass(from, to); });
    return moves;
  }
  // The result of TryPassPoint is dropped, so the move should be one that Moves gives at this
  // moment.
  void Take(int move) override { _stroke.TryPassPoint(move); }
  void Undo() override {
    _stroke.UndoHandle();
    _stroke.Begin(_start);
  }
  bool IsComplete() const override { return _stroke.CheckIsComplete(); }

 private:
  Stroke _stroke;
  std::map<int, std::vector<int>> _neighbours;
  int _start = 0;
};

void AddEdge(PathData& data, const figures::Link& link) {
  const bool isDouble = link.passes == 2;
  switch (link.arrow) {
    case NONE:
      return isDouble ? data.DoubleLinkPoint(link.a, link.b) : data.LinkPoint(link.a, link.b);
    case FIXED:
      return isDouble ? data.DoubleArrowLinkPoint(link.a, link.b)
                      : data.ArrowLinkPoint(link.a, link.b);
    // The number of passes plays no part here: a dynamic arrow has just the one form.
    case DYNAMIC: return data.DynamicArrowLinkPoint(link.a, link.b);
  }
}

levels::Candidate Publish(const figures::Figure& figure) {
  PathData data;
  for (geo::Point point : figure.points) data.AddPoint(point);
  for (const figures::Link& link : figure.links) AddEdge(data, link);
  for (int twin : figure.twins) data.SetTransfer(twin);

  // The start of the first pass, then the end of each one: a trail of five passes gives six
  // points. The trail must not be empty.
  std::vector<int> answer{figure.From(figure.trail[0])};
  for (figures::Pass pass : figure.trail) answer.push_back(figure.To(pass));
  // MeasureDifficulty reads the answer's first point and length from the data, so this must be set
  // before the call below.
  data.lstResultPath = answer;
  return {data.ParseToJson(answer), MeasureDifficulty(data)};
}

// clang-format off
using Steps = std::vector<figures::Step>;
const Steps TUTORIAL{{0, 0}, {0, 2}, {1.25, 3.2}, {2.5, 2}, {2.5, 0}, {0, 0}};
const Steps FIRST_FIGURES[] = {
    // A bow tie, a kite, a star, a fish, a sailing boat, a crown, a cut stone and a house.
    {{0, 0}, {0, 3}, {2, 1.5}, {4, 0}, {4, 3}, {2, 1.5}, {0, 0}},
    {{-2, 1}, {0, 3}, {2, 1}, {0, -2.6}, {-2, 1}, {2, 1}},
    {{0, 1}, {.588, -.809}, {-.951, .309}, {.951, .309}, {-.588, -.809}, {0, 1}},
    {{2, 1.8}, {0, 0}, {2, -1.8}, {4, 0}, {5.4, 1.3}, {5.4, -1.3}, {4, 0}, {2, 1.8}, {2, -1.8}},
    {{0, 0}, {-2.5, 0}, {-1.5, -1.3}, {1.5, -1.3}, {2.5, 0}, {0, 0}, {0, 1.1}, {0, 4}, {2.1, 1.1}, {0, 1.1}},
    {{-1, 1.5}, {-2.6, 3}, {-2, -.4}, {2, -.4}, {2.6, 3}, {1, 1.5}, {0, 3.6}, {-1, 1.5}, {1, 1.5}},
    {{-2.5, 1}, {-1.3, 2.5}, {0, 1}, {1.3, 2.5}, {2.5, 1}, {0, -2}, {-2.5, 1}, {0, 1}, {2.5, 1}},
    {{0, 0}, {0, 2}, {1, 3.1}, {2, 2}, {0, 2}, {2, 0}, {2, 2}, {0, 0}, {2, 0}}};
const Steps FIRST_ARROW{{0, 0}, {0, 3}, {3, 3, 0, FIXED}, {0, 0}, {3, 0, 0, FIXED}, {3, 3}};
// The stroke takes the middle line, from (0, -1.2) to (0, 1.2), twice in the same direction, and
// the other lines once.
const Steps FIRST_DOUBLE{{0, -1.2}, {0, 1.2}, {-2, 2}, {-2, -2}, {0, -1.2}, {0, 1.2}, {2, 2}, {2, -2}, {0, -1.2}};
// Two triangles that share no point. The steps marked `true` lead between (-.9, 0) and (.9, 0),
// once each way, and join them into one stroke.
const Steps FIRST_TRANSFER{{-2.2, 2}, {-2.2, -2}, {-.9, 0}, {.9, 0, 0, NONE, true}, {2.2, -2}, {2.2, 2},
                           {.9, 0}, {-.9, 0, 0, NONE, true}, {-2.2, 2}};
const Steps FIRST_DYNAMIC{{0, 0}, {-1.6, -2, 0, DYNAMIC}, {1.6, -2}, {0, 0}, {-2.2, 1}, {0, 2.6}, {2.2, 1}, {0, 0}};
// clang-format on

void MakeClassic(levels::Campaign& campaign, Composer& composer) {
  // One tutorial, eight figures, one arrow sketch and a run of 30 make 40 levels, and the later
  // modes add up to 40 too. Keep the sums when changing a count.
  campaign.BeginMode();
  composer.AddSketch(TUTORIAL);
  for (const Steps& steps : FIRST_FIGURES) composer.AddSketch(steps);
  composer.AddSketch(FIRST_ARROW);
  composer.AddRun({.count = 30, .min = 1.2, .max = 2.8}, {.passes = {8, 16}, .arrows = {0, 2}});

  campaign.BeginMode();
  composer.AddRun({.count = 9, .min = 2.6, .max = 3.1}, {.passes = {13, 18}, .arrows = {0, 3}});
  // The runs before this sketch ask for no doubles, so it is the first level to have one.
  composer.AddSketch(FIRST_DOUBLE);
  composer.AddRun({.count = 4, .min = 1.5, .max = 3}, {.passes = {10, 16}, .doubles = {1}});
  composer.AddRun({.count = 26, .min = 3, .max = 4.2},
                  {.passes = {15, 24}, .arrows = {0, 4}, .doubles = {0, 1}});

  campaign.BeginMode();
  // The range starts a little below the end of the last one, 4.1 against 4.2; the next two modes
  // overlap in the same way.
  composer.AddRun({.count = 40, .min = 4.1, .max = 5.8},
                  {.passes = {20, 30}, .arrows = {0, 6}, .doubles = {0, 1}});
  campaign.BeginMode();
  composer.AddRun({.count = 40, .min = 5.7, .max = 8},
                  {.passes = {26, 38}, .arrows = {3, 9}, .doubles = {0, 2}});
  campaign.BeginMode();
  composer.AddRun({.count = 40, .min = 7.9},
                  {.passes = {34, 52}, .arrows = {7, 14}, .doubles = {0, 2}});
}

void MakeExtended(levels::Campaign& campaign, Composer& composer) {
  // The three modes here hold 60 levels each: 12 + 14 + 34 in this one.
  campaign.BeginMode();
  composer.AddRun({.count = 12, .max = 1.8}, {.passes = {7, 14}});
  composer.AddRun({.count = 14, .min = 1.8, .max = 2.6}, {.passes = {10, 16}, .arrows = {1, 2}});
  composer.AddRun({.count = 34, .min = 2.6, .max = 4},
                  {.passes = {14, 24}, .arrows = {0, 4}, .doubles = {0, 1}});

  campaign.BeginMode();
  composer.AddRun({.count = 25, .min = 4, .max = 5.2},
                  {.passes = {20, 28}, .arrows = {1, 5}, .doubles = {0, 1}});
  composer.AddSketch(FIRST_TRANSFER);
  composer.AddRun({.count = 6, .max = 4}, {.passes = {8, 18}, .twinChance = 1});
  composer.AddRun({.count = 28, .min = 4.5, .max = 7},
                  {.passes = {18, 32}, .arrows = {0, 5}, .doubles = {0, 1}, .twinChance = 1});

  campaign.BeginMode();
  composer.AddSketch(FIRST_DYNAMIC);
  composer.AddRun({.count = 9, .min = 2.5, .max = 5.5},
                  {.passes = {9, 20}, .dynamicArrows = {1, 3}});
  composer.AddRun({.count = 50, .min = 6}, {.passes = {22, 42},
                                            .arrows = {0, 5},
                                            .doubles = {0, 1},
                                            .dynamicArrows = {2, 4},
                                            .twinChance = 0.96});
}

}  // namespace

void MakeLevels(levels::Campaign& campaign) {
  // The composer calls Publish for the figures that it makes. A campaign for a game other than
  // ONE_LINE gets the extended sequence.
  Composer composer(campaign, figures::Lines::STRAIGHT, Publish);
  (campaign.Game() == GameName::ONE_LINE ? MakeClassic : MakeExtended)(campaign, composer);
}

double MeasureDifficulty(const PathData& data) {
  OneLineModel model;
  // The model must be filled before the walk is built, because the walk's constructor reads the
  // edges.
  model.InitStageData(data);
  StrokeWalk walk(model);
  return figures::MeasureDifficulty(walk, data.dicPointPos.Keys(), data.lstResultPath->front(),
                                    data.AnswerLength() - 1);
}

}  // namespace cabinet::oneline
