/*
 * Makes weave levels backwards: a start figure is changed by random moves, and whatever it becomes
 * is the goal. TryPair adds moves in symmetric pairs and notes them as tips in the model's level
 * data, taking both back when the result is not wanted. MakerOf then replays the tips to fix the
 * goal, drops levels that are won too soon, and scores the rest by difficulty and beauty.
 * MakeLevels lines up the modes, with levels made by hand at the start of the first and the last.
 */
#include "games/weave/weave_maker.h"

#include <algorithm>
#include <set>

#include "games/lines/weave/rules/weave_geometry.h"
#include "games/weave/weave_player.h"

namespace cabinet::weave {
namespace {

using WeaveLineDefine::POINT_COUNT;
using enum WeaveLineLevelMode;

/// In grid units, from the middle of a segment that must be grabbed to every other segment.
constexpr double GRAB_CLEARANCE = 0.3;
/// The cosine of the sharpest corner, about 18 degrees, that the small goal picture shows clearly.
constexpr double SHARPEST_CORNER = 0.95;

// A half turn, since points are numbered row by row: 0 goes to 24, and 12 in the middle stays.
int Turned(int point) { return POINT_COUNT - 1 - point; }
// A mirror after a half turn amounts to the mirror across the other axis.
int Flipped(int point) { return GetMirrorPoint(Turned(point)); }
int Unchanged(int point) { return point; }
using Symmetry = int (*)(int);

// Two lines that cross at their middles block each other: 10 to 14 and 2 to 22 both have their
// middle at (2, 2), at distance 0 from the other, so neither may be moved.
bool CanGrab(const WeaveLineModel& model, Line line) {
  const geo::Point middle = line.Segment().PointAt(0.5);
  return std::ranges::all_of(model.lstShowLine[0], [&](int id) {
    const Line other = model.GetLine(id);
    return other == line || other.Segment().Distance(middle) >= GRAB_CLEARANCE;
  });
}

bool HasSliver(const std::vector<Line>& lines) {
  for (Line a : lines) {
    for (Line b : lines) {
      // The absolute value makes the direction of a segment irrelevant. Runs of (4, 0) and (4, 1)
      // give 0.97 and count as a sliver where they meet; (3, 0) and (3, 1) give 0.949 and just
      // pass.
      const double cosine = std::abs(glm::dot(a.Segment().Delta(), b.Segment().Delta())) /
                            a.Segment().Length() / b.Segment().Length();
      if (a != b && cosine > SHARPEST_CORNER && geo::Intersect(a.Segment(), b.Segment()) &&
          geo::Cross(a.Segment().Delta(), b.Segment().Delta()) != 0) {
        // Parallel segments have a cross product of 0 and never get here, so collinear parts of
        // one line are no sliver.
        return true;
      }
    }
  }
  return false;
}

/// Makes a move that changes the figure and that a finger can make, and notes it as a tip.
bool Record(WeaveLineModel& model, const Move& move) {
  // TryMove stands last because it alone changes the model; a move refused by any of the tests
  // leaves everything as it was.
  if (IsPointOnLine(move.point, move.line) || !CanGrab(model, move.line) || !TryMove(model, move)) {
    return false;
  }
  model.levelData.lstTips.push_back(move);
  return true;
}

/// One random move together with its image, so that the figure keeps its symmetry.
void TryPair(WeaveLineModel& model, Symmetry image, Random& random) {
  const Line line = model.GetLine(random.Pick(model.lstShowLine[0]));
  const Move move{line, random.Range(0, POINT_COUNT)};
  // The twin is tried on the figure as the first move left it, just as a player would meet it. It
  // fails if the image of the line is not in the figure.
  const Move twin{{image(line.first), image(line.second)}, image(move.point)};
  if (line.Segment().Distance(GetPointColumnAndLine(move.point)) > 2.3) return;

  const std::size_t before = model.lstOperationModel.size();
  // A move that is its own image, as each one is under Unchanged, is made and noted only once.
  const bool isMade = Record(model, move) && (twin == move || Record(model, twin));
  if (isMade && !HasSliver(model.AllLines())) return;
  while (model.lstOperationModel.size() > before) model.UndoOnce(false);
  // Tips and operations grow by one for each move, so one count cuts both lists back. Undoing
  // alone would leave tips behind for moves that are no longer made.
  model.levelData.lstTips.resize(before);
}

/// A path through the points; it is closed when it ends where it began.
std::vector<Line> Path(const std::vector<int>& points) {
  // Fewer than two points give no lines.
  std::vector<Line> lines;
  for (std::size_t i = 1; i < points.size(); ++i) lines.push_back({points[i - 1], points[i]});
  return lines;
}

// Each is its own mirror image from left to right.
const std::vector<std::vector<int>> STARTS = {
    {10, 14},         {2, 22},           {11, 13},           {20, 24},          {7, 17},
    {15, 7, 19},      {5, 17, 9},        {7, 16, 18, 7},     {2, 20, 24, 2},    {2, 15, 19, 2},
    {6, 8, 22, 6},    {6, 8, 18, 16, 6}, {2, 14, 22, 10, 2}, {0, 4, 24, 20, 0}, {7, 13, 17, 11, 7},
    {1, 3, 23, 21, 1}};
// No start for a copy goes past point 14, the end of the third row.
const std::vector<std::vector<int>> COPY_STARTS = {
    {10, 14},    {5, 9},        {6, 8},      {0, 4},  {11, 13},
    {10, 2, 14}, {1, 3, 12, 1}, {10, 7, 14}, {2, 12}, {0, 12, 4}};

/// Higher for a figure that fills the grid, closes up, and keeps to few slopes.
double Beauty(const std::vector<Line>& goal) {
  std::set<std::pair<int, int>> slopes;
  // Starts inside out, so the first segment sets both corners.
  geo::Box bounds{{4, 4}, {0, 0}};
  for (Line line : goal) {
    const geo::Segment segment = line.Segment();
    const geo::Point run = glm::abs(segment.Delta()) / segment.Length() * 10.0;
    // Directions are taken without sign and with the larger part first, so mirrored and
    // quarter-turned slopes count as one. Runs of (2, 1) and (-1, 2) both become (9, 4), and level
    // and upright lines are both (10, 0).
    slopes.emplace(std::lround(std::max(run.x, run.y)), std::lround(std::min(run.x, run.y)));
    bounds = {glm::min(bounds.min, glm::min(segment.from, segment.to)),
              glm::max(bounds.max, glm::max(segment.from, segment.to))};
  }
  // The square round the whole grid scores 4 + 4 - 1 = 7: full width, full height and a single
  // slope.
  return bounds.Size().x + bounds.Size().y - static_cast<double>(slopes.size());
}

/// Takes the figure that the tips lead to as the goal.
WeaveLineLevelData WithGoal(WeaveLineLevelData level) {
  WeaveLineModel model = FreeModel(level);
  for (const Move& move : level.lstTips) Require(TryMove(model, move), "a tip is refused");
  // Merging joins halves that have become one straight line. In the second tutorial both bends
  // meet at 12, so 6 to 12 and 12 to 18 end up as a single segment.
  level.lstGoalLine = MergeSegments(model.AllLines());
  return level;
}

bool IsWonEarly(const WeaveLineLevelData& level) {
  WeaveLineModel model = FreeModel(level);
  // The test itself makes the moves, in order, and looks for a win before each one. A win after
  // the last move is not looked at, since that is the goal. A refused move counts as a failure
  // too.
  return std::ranges::any_of(level.lstTips, [&](const Move& move) {
    return model.CheckComplete() || !TryMove(model, move);
  });
}

levels::Maker MakerOf(WeaveLineLevelMode mode, int minMoves, int maxMoves) {
  return [=](Random& random) -> std::optional<levels::Candidate> {
    WeaveLineModel model = FreeModel(
        {.levelMode = mode, .lstInitLine = Path(random.Pick(mode == COPY ? COPY_STARTS : STARTS))});
    // A copy has a symmetry already.
    const Symmetry symmetry = random.Chance(0.7) ? Flipped : mode == COPY ? Unchanged : Turned;
    // The upper end of Range is left out, hence the + 1.
    const int moves = random.Range(minMoves, maxMoves + 1);
    // Many random pairs are refused, so the tries are limited: 300 for five moves.
    for (int i = 0; i < 60 * moves && std::ssize(model.levelData.lstTips) < moves; ++i) {
      TryPair(model, symmetry, random);
    }
    const auto made = std::ssize(model.levelData.lstTips);
    // A pair adds two tips at once and can overshoot: with a target of five, four tips may become
    // six, which is too many when maxMoves is 5. Running out of tries can leave too few.
    if (made < minMoves || made > maxMoves) return std::nullopt;

    const WeaveLineLevelData level = WithGoal(model.levelData);
    if (IsWonEarly(level)) return std::nullopt;
    // The random part decides between figures of equal beauty, whose scores are whole numbers.
    return levels::Candidate{WriteWeaveLevel(level), MeasureDifficulty(level),
                             Beauty(level.lstGoalLine) + random.Value()};
  };
}

// Only the text is given; the difficulty is not measured.
levels::Candidate Tutorial(const WeaveLineLevelData& level) {
  return {WriteWeaveLevel(WithGoal(level))};
}

}  // namespace

// Every mode comes to 40 levels, counting the ones made by hand: 2 + 38 in the first and 1 + 7 +
// 32 in the last.
void MakeLevels(levels::Campaign& campaign) {
  campaign.BeginMode();
  campaign.Add(Tutorial(
      {.lstInitLine = Path({16, 18, 7, 16}), .lstTips = {{{16, 18}, 22}}, .lstGuideMask = {0}}));
  campaign.Add(Tutorial({.lstInitLine = Path({6, 8, 18, 16, 6}),
                         .lstTips = {{{6, 8}, 12}, {{16, 18}, 12}},
                         .lstGuideMask = {1, 2}}));
  // Two moves measure at least 50 * 2 / 100 = 1, the value when all the naive plays win. In the
  // three modes that follow, the limits begin where the mode before ended.
  campaign.AddRun({.count = 38, .min = 1, .max = 2.6}, MakerOf(NORAML, 2, 5));
  campaign.BeginMode();
  campaign.AddRun({.count = 40, .min = 2.6, .max = 4.6}, MakerOf(NORAML, 4, 7));
  campaign.BeginMode();
  campaign.AddRun({.count = 40, .min = 4.6, .max = 7.5}, MakerOf(NORAML, 6, 10));
  campaign.BeginMode();
  campaign.AddRun({.count = 40, .min = 7.5, .max = 11.5}, MakerOf(NORAML, 8, 12));

  campaign.BeginMode();
  // The second and third tips bend the halves 5 to 12 and 9 to 12, which exist only after the
  // first, so the first has to stay in front.
  campaign.Add(Tutorial({.levelMode = COPY,
                         .lstInitLine = Path({5, 9}),
                         .lstTips = {{{5, 9}, 12}, {{5, 12}, 1}, {{9, 12}, 3}},
                         .lstGuideMask = {3}}));
  campaign.AddRun({.count = 7, .min = 1.5, .max = 7}, MakerOf(COPY, 3, 6));
  campaign.AddRun({.count = 32, .from = 0.3, .min = 8}, MakerOf(COPY, 7, 14));
}

}  // namespace cabinet::weave
