/*
 * Builds the curve game's campaign out of sketched and drafted figures, and tests each figure by
 * playing it. MakeLevels gives Publish to a Composer, which calls it with a figure and gets a
 * candidate back. Publish writes the level, has FingerWins trace its tips, and measures the
 * difficulty only when that succeeds. FingerWins and MeasureDifficulty each set up a model of
 * their own from the level data, and ChainWalk lets the general measurement draw and undo curves
 * on the latter's.
 */
#include "games/curve/curve_maker.h"

#include <numeric>

#include "games/figures/composer.h"
#include "games/figures/measure.h"
#include "games/lines/curve/rules/pen.h"

namespace cabinet::curve {
namespace {

using figures::Composer;
using enum figures::Arrow;

/// A move is a curve's index times two, plus one when it is drawn backwards.
class ChainWalk : public figures::Walk {
 public:
  explicit ChainWalk(OneLineCurveModel& model) : _model(model) {}

  void Start(int point) override {
    _model.Reset(false);
    _model.SetCurrStartPoint(_start = point);
  }
  std::vector<int> Moves() const override {
    std::vector<int> moves;
    for (auto draw : _model.GetLinkedCanDrawCurveList(_model.currStartPoint().value_or(_start))) {
      // Curve 3 drawn backwards becomes 3 * 2 + 1 = 7, and Take gets it back as 7 / 2 = 3 and 7 %
      // 2 == 1.
      moves.push_back(draw.curveIndex * 2 + draw.isReverse);
    }
    return moves;
  }
  void Take(int move) override {
    const OneLineCurveModel::Draw draw{move / 2, move % 2 == 1};
    _model.AddDrawCurve(draw, false);
    // Moves lists what can be drawn from the current start point, so that point has to follow the
    // pass to its far end.
    _model.SetCurrStartPoint(_model.EndPointOf(draw));
  }
  void Undo() override { _model.Undo(false); }
  bool IsComplete() const override { return _model.CheckComplete(); }

 private:
  OneLineCurveModel& _model;
  int _start = 0;
};

// Curves keep the order of the figure's links, so a link number in the trail is also the curve's
// index in the tips.
levels::Candidate Publish(const figures::Figure& figure) {
  OneLineCurveLevelData level;
  for (const figures::Link& link : figure.links) {
    const geo::Bezier arc = figures::ArcOf(figure.points, link);
    level.lstCurve.push_back({.isBezier = link.bend != 0,
                              .point1 = arc.from,
                              .point2 = arc.to,
                              .controlPoint1 = figures::Rounded(arc.control1),
                              .controlPoint2 = figures::Rounded(arc.control2),
                              .isOneWay = link.arrow == FIXED,
                              .isDoubleLink = link.passes == 2});
  }
  for (figures::Pass pass : figure.trail) level.lstTip.push_back({pass.link, pass.isReverse});
  // A difficulty below every run's range keeps out a figure on which a finger goes astray.
  return {WriteCurveLevel(level), FingerWins(level) ? MeasureDifficulty(level) : -1};
}

// clang-format off
using Steps = std::vector<figures::Step>;
const Steps TUTORIAL{{0, -2.2}, {-2, .6, 18}, {0, 1.2, 88}, {2, .6, 88}, {0, -2.2, 18}};
const Steps FIRST_FIGURES[] = {
    // A leaf, a fish, a mushroom, a tulip and a sailing boat.
    {{-2, -2}, {2, 2, 50}, {-2, -2, 50}, {2, 2}},
    {{1.2, 0}, {-2.6, 0, 62}, {1.2, 0, 62}, {2.6, 1.5, 12}, {2.6, -1.5, -25}, {1.2, 0, 12}},
    {{-.9, 0}, {-2.4, 0}, {2.4, 0, 88}, {.9, 0}, {-.9, 0}, {-1.1, -2.2, -12}, {1.1, -2.2, -25}, {.9, 0, -12}},
    {{0, -2}, {-2, 2, 50}, {0, .3, 25}, {2, 2, 25}, {0, -2, 50}, {0, .3}},
    {{0, 0}, {-2.4, 0}, {2.4, 0, -60}, {0, 0}, {0, 1.2}, {0, 4}, {2.1, 1.2, 28}, {0, 1.2, -18}}};
const Steps FIRST_DOUBLE{{0, 2}, {0, -2}, {0, 2, 85}, {0, -2}, {0, 2, -85}};
const Steps FIRST_ONE_WAY{{0, 0}, {-2.4, 0, 85}, {0, 0, 85, FIXED}, {2.4, 0, -85}, {0, 0, -85, FIXED}};
// clang-format on

}  // namespace

// Each mode asks for 50 levels, such as 1 + 5 + 44 in the first and 35 + 1 + 14 in the second. One
// composer serves them all, so a run cannot repeat an outline from an earlier mode.
void MakeLevels(levels::Campaign& campaign) {
  Composer composer(campaign, figures::Lines::CURVED, Publish);
  campaign.BeginMode();
  composer.AddSketch(TUTORIAL);
  for (const Steps& steps : FIRST_FIGURES) composer.AddSketch(steps);
  composer.AddRun({.count = 44, .min = 0.8, .max = 2.3}, {.passes = {6, 15}});

  campaign.BeginMode();
  composer.AddRun({.count = 35, .min = 2.3, .max = 3.4}, {.passes = {13, 22}});
  composer.AddSketch(FIRST_DOUBLE);
  composer.AddRun({.count = 14, .min = 2.3, .max = 3.6}, {.passes = {12, 22}, .doubles = {1}});

  campaign.BeginMode();
  composer.AddRun({.count = 50, .min = 3.5, .max = 6}, {.passes = {20, 32}, .doubles = {0, 2}});

  campaign.BeginMode();
  composer.AddSketch(FIRST_ONE_WAY);
  composer.AddRun({.count = 5, .min = 2.5, .max = 5.5}, {.passes = {10, 20}, .arrows = {2, 5}});
  composer.AddRun({.count = 44, .min = 6},
                  {.passes = {24, 44}, .arrows = {4, 12}, .doubles = {0, 2}});
}

double MeasureDifficulty(const OneLineCurveLevelData& level) {
  OneLineCurveModel model;
  model.levelData = level;
  model.Init();
  std::vector<int> points(model.lstAllPoint.size());
  std::iota(points.begin(), points.end(), 0);
  ChainWalk walk(model);
  // The tips must not be empty, as the first one gives the start point.
  return figures::MeasureDifficulty(walk, points, model.StartPointOf(level.lstTip.front()),
                                    static_cast<int>(level.lstTip.size()));
}

std::vector<geo::Point> TraceOf(const OneLineCurveLevelData& level, OneLineCurveTipData pass) {
  // This counts the gaps: with both ends there are 13 places, at 0, 1/12 and so on up to 1.
  constexpr int STEPS = 12;
  const CurveShape shape(level.lstCurve[pass.curveIndex]);
  std::vector<geo::Point> places;
  for (int i = 0; i <= STEPS; ++i)
    places.push_back(shape.PointAt(pass.ParameterAt(1.0 * i / STEPS)));
  return places;
}

bool FingerWins(const OneLineCurveLevelData& level) {
  OneLineCurveModel model;
  model.levelData = level;
  model.Init();
  model.isGuideLevel = false;
  // The finger is pressed once for the whole trail, so each tip has to begin where the one before
  // it ended.
  Pen::Press(model, TraceOf(level, level.lstTip.front()).front());
  for (OneLineCurveTipData tip : level.lstTip) {
    for (geo::Point place : TraceOf(level, tip)) Pen::Move(model, place);
  }
  // A complete figure is not enough: a finger that strayed onto another winning route would leave
  // a list that differs from the tips.
  return model.CheckComplete() && model.lstDrawModel == level.lstTip;
}

}  // namespace cabinet::curve
