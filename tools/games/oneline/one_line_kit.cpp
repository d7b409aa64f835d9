/*
 * Checks, describes, rates and plays finished levels, starting each time from the level's text.
 * Read turns that text into path data and refuses a level without an answer, so the steps after it
 * can take the answer's points directly. Prove looks for doubled edges, then draws the answer and
 * follows the tips, each on a fresh model and stroke of the game's rules. Play draws the same
 * answer on the board through the driver.
 */
#include <set>

#include "driver/driver.h"
#include "games/figures/measure.h"
#include "games/lines/oneline/rules/one_line_define.h"
#include "games/lines/oneline/rules/stroke.h"
#include "games/oneline/one_line_maker.h"

namespace cabinet::oneline {
namespace {

using levels::Level;

PathData Read(const Level& level) {
  PathData data;
  Require(data.ParseFromJson(level.text), "the game's reader refuses it");
  Require(data.AnswerLength() >= 2, "it has no answer");
  return data;
}

geo::Point PlaceOf(const PathData& data, int point) { return Vec2(*data.dicPointPos.Find(point)); }

/// Undo cannot tell two edges between the same points apart, nor a jump from an edge.
void ProveOneEdgeAPair(const PathData& data) {
  // The transfer points go in first as one set, so when there are two, an edge between them is
  // refused as well. Without transfer points the set is empty, and no edge matches it.
  std::set<std::set<int>> pairs{{data.lstTransferPoint.begin(), data.lstTransferPoint.end()}};
  for (const Edge& edge : BuildEdges(data)) {
    // A set has no order, so an edge from 3 to 5 and one from 5 to 3 clash.
    Require(pairs.insert({edge.beginIndex, edge.endIndex}).second, "{} and {} are joined twice",
            edge.beginIndex, edge.endIndex);
  }
}

/// Sweeps a finger along the answer, so that a point too near to a line shows up as a wrong move.
void ProveAnswer(const PathData& data) {
  OneLineModel model;
  model.InitStageData(data);
  Stroke stroke(model);
  const std::vector<int>& answer = *data.lstResultPath;
  stroke.Begin(answer[0]);
  for (std::size_t step = 1; step < answer.size(); ++step) {
    Require(!stroke.CheckIsComplete(), "it is won before step {}", step);
    stroke.SweepTo(ToBoard(*data.dicPointPos.Find(answer[step])));
    // Step 3 must leave exactly three lines, the last of them ending at answer[3]. A sweep that
    // caught another point on its way would leave more.
    Require(stroke.Lines().size() == step && stroke.Lines().back().to == answer[step],
            "step {} of the answer does not reach point {} alone", step, answer[step]);
  }
  Require(stroke.CheckIsComplete(), "the answer does not win");
}

void ProveTips(const PathData& data) {
  OneLineModel model;
  model.InitStageData(data);
  Stroke stroke(model);
  while (!stroke.CheckIsComplete()) {
    const auto step = stroke.NextTipStep();
    if (!step) {
      Require(stroke.Tip(), "the tips run out");
    } else if (*step == 1) {
      stroke.Begin(data.lstResultPath->front());
    } else {
      // Tip steps count from 1 and the answer from 0, so step 4 passes the point at index 3.
      Require(stroke.TryPassPoint(data.lstResultPath->at(*step - 1)), "tip {} is refused", *step);
    }
  }
}

class OneLineKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeLevels(campaign); }

  void Prove(const Level& level) const override {
    const PathData data = Read(level);
    ProveOneEdgeAPair(data);
    ProveAnswer(data);
    ProveTips(data);
  }

  std::string Canonical(const Level& level) const override {
    const PathData data = Read(level);
    std::vector<figures::Mark> marks;
    for (const Edge& edge : BuildEdges(data)) {
      marks.push_back({static_cast<int>(edge.kind),
                       edge.IsDirected(),
                       {PlaceOf(data, edge.beginIndex), PlaceOf(data, edge.endIndex)}});
    }
    // A transfer point gives a mark with one place, an edge a mark with two. No mark holds a
    // point's number, only where it lies.
    for (int point : data.lstTransferPoint) marks.push_back({0, false, {PlaceOf(data, point)}});
    return figures::CanonicalDrawing(marks);
  }

  Json Rate(const Level& level) const override {
    const PathData data = Read(level);
    return Json::Object({{"points", data.dicPointPos.size()},
                         {"moves", data.AnswerLength() - 1},
                         {"difficulty", MeasureDifficulty(data)}});
  }

  void Play(const Level& level, Driver& driver) const override {
    const PathData data = Read(level);
    const tk::Widget& board = driver.Get("frmPlayArea");
    const auto onStage = [&](int point) {
      return board.LocalToGlobal(ToBoard(*data.dicPointPos.Find(point)));
    };
    const std::vector<int>& answer = *data.lstResultPath;
    driver.Press(onStage(answer[0]));
    for (std::size_t step = 1; step < answer.size(); ++step) {
      driver.SlideTo(onStage(answer[step]));
      // The next line starts from the partner, so the finger has to lift and press there before it
      // slides on.
      if (const auto partner = data.TransferPartner(answer[step])) {
        driver.Release();
        driver.Press(onStage(*partner));
      }
    }
    driver.Release();
  }
};

const levels::Registration<OneLineKit> REGISTRATION{GameName::ONE_LINE, GameName::ONE_LINE_EXTEND};

}  // namespace
}  // namespace cabinet::oneline
