#include "games/weave/weave_player.h"

#include <array>

#include "games/lines/weave/rules/weave_geometry.h"
#include "platform/base/random.h"

namespace cabinet::weave {
namespace {

using WeaveLineDefine::POINT_COUNT;

constexpr int PLAYS = 40;

/// The goal's segments as a table: which pairs of points one of them covers.
class Cover {
 public:
  explicit Cover(const std::vector<Line>& goal) {
    for (Line line : MergeSegments(goal)) {
      std::vector<int> points;
      for (int p = 0; p < POINT_COUNT; ++p) {
        if (line.HasEnd(p) || IsPointOnLine(p, line)) points.push_back(p);
      }
      for (int a : points) {
        for (int b : points) _covers[a][b] = true;
      }
    }
  }
  bool operator()(int a, int b) const { return _covers[a][b]; }

 private:
  std::array<std::array<bool, POINT_COUNT>, POINT_COUNT> _covers{};
};

/// Bends a segment that is off the goal to a point on it, laying as many halves on the goal as it
/// can. Gives false when no such move is left.
bool MoveNaively(WeaveLineModel& model, const Cover& covers, Random& random) {
  std::array<std::vector<std::pair<int, int>>, 3> movesByGain;
  for (int i = 0; i < std::ssize(model.lstShowLine[0]); ++i) {
    const auto [a, b] = model.LineAt(0, i);
    for (int p = 0; p < POINT_COUNT && !covers(a, b); ++p) {
      if (covers(p, p) && p != a && p != b)
        movesByGain[covers(a, p) + covers(b, p)].emplace_back(i, p);
    }
  }
  for (int gain = 2; gain >= 1; --gain) {
    random.Shuffle(movesByGain[gain]);
    for (const auto& [index, point] : movesByGain[gain]) {
      if (!model.CanAddLine(0, index, point)) continue;
      model.AddLine(0, index, point);
      return true;
    }
  }
  return false;
}

}  // namespace

WeaveLineModel FreeModel(const WeaveLineLevelData& level) {
  WeaveLineModel model;
  model.levelData = level;
  model.Init();
  model.tipStep = 0;
  return model;
}

bool TryMove(WeaveLineModel& model, const Move& move) {
  const auto index = model.FindLine(0, move.line);
  if (!index || !model.CanAddLine(0, *index, move.point)) return false;
  model.AddLine(0, *index, move.point);
  return true;
}

double MeasureDifficulty(const WeaveLineLevelData& level) {
  const Cover covers(level.lstGoalLine);
  WeaveLineModel model = FreeModel(level);
  Random random(1);
  int wins = 0;
  for (int play = 0; play < PLAYS; ++play) {
    model.Reset(false);
    for (std::size_t i = 0; i < 2 * level.lstTips.size() && MoveNaively(model, covers, random);)
      ++i;
    wins += model.CheckComplete();
  }
  const double tries = (PLAYS + 0.5) / (wins + 0.5);
  return std::round(50.0 * static_cast<double>(level.lstTips.size()) + 100 * std::log2(tries)) /
         100;
}

}  // namespace cabinet::weave
