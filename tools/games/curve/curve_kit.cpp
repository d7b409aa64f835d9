/*
 * Connects the one-line curve game to the level tools, which make, prove, compare, rate and play
 * its levels. All but the making begin by parsing the level's text, where a level without tips is
 * refused. The tips serve as the answer: the proof replays them in the game's model and then
 * checks a finger that follows them, and play turns them into a drag.
 */
#include "driver/driver.h"
#include "games/curve/curve_maker.h"
#include "games/figures/measure.h"
#include "games/lines/board_units.h"
#include "games/lines/curve/rules/curve_model.h"

namespace cabinet::curve {
namespace {

using levels::Level;
using lines::ToBoard;

OneLineCurveLevelData Read(const Level& level) {
  OneLineCurveLevelData data = levels::Readable(ParseCurveLevel(level.text));
  // `ProveTips` takes the first tip without checking that there is one.
  Require(!data.lstTip.empty(), "it has no tips");
  return data;
}

/// Tips are drawn without asking the rules, so each is held against what the rules offer.
void ProveTips(const OneLineCurveLevelData& data) {
  OneLineCurveModel model;
  model.levelData = data;
  model.Init();
  int point = model.StartPointOf(data.lstTip.front());
  while (model.CanTip()) {
    model.Tip();
    while (model.tipDrawCount < model.tipStep) {
      const auto tip = *model.NextTip();
      // Asked before the curve is added, from the point where the last one ended, so a break shows
      // at the tip that causes it.
      Require(std::ranges::count(model.GetLinkedCanDrawCurveList(point), tip) > 0,
              "tip {} breaks the chain", model.tipDrawCount);
      model.AddDrawCurve(tip, true);
      point = model.EndPointOf(tip);
    }
  }
  Require(model.CheckComplete(), "the tips do not win");
}

class CurveKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeLevels(campaign); }

  void Prove(const Level& level) const override {
    const OneLineCurveLevelData data = Read(level);
    ProveTips(data);
    Require(FingerWins(data), "a finger that follows the answer goes astray");
  }

  std::string Canonical(const Level& level) const override {
    std::vector<figures::Mark> marks;
    for (const OneLineCurveCurveData& curve : Read(level).lstCurve) {
      // The code is 1 for one way, 2 for a double link, 3 for both and 0 for neither. The halfway
      // point tells apart curves that join the same points with different bends.
      marks.push_back({curve.isOneWay + 2 * curve.isDoubleLink,
                       curve.isOneWay,
                       {curve.point1, CurveShape(curve).PointAt(0.5), curve.point2}});
    }
    return figures::CanonicalDrawing(marks);
  }

  Json Rate(const Level& level) const override {
    const OneLineCurveLevelData data = Read(level);
    return Json::Object({{"curves", data.lstCurve.size()},
                         {"moves", data.lstTip.size()},
                         {"difficulty", MeasureDifficulty(data)}});
  }

  void Play(const Level& level, Driver& driver) const override {
    const OneLineCurveLevelData data = Read(level);
    const tk::Widget& board = driver.Get("grpPlayHolder");
    std::vector<Vec2> path;
    for (OneLineCurveTipData tip : data.lstTip) {
      // The traces of all tips run on into one list, so the whole answer is a single drag.
      for (Vec2 place : TraceOf(data, tip)) path.push_back(board.LocalToGlobal(ToBoard(place)));
    }
    driver.Drag(path);
  }
};

const levels::Registration<CurveKit> REGISTRATION{GameName::ONE_LINE_CURVE};

}  // namespace
}  // namespace cabinet::curve
