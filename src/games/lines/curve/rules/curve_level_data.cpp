/*
 * Converts curve levels between JSON text and structs. Reading checks coordinates and tip indices
 * on the way, so that the model can index curves by tip without checking again. Writing uses the
 * same keys, and both directions handle control points for Bezier curves alone.
 */
#include "games/lines/curve/rules/curve_level_data.h"

#include "platform/base/json.h"

namespace cabinet::curve {
namespace {

/// Far beyond any screen. A curve is sampled by its length, so that needs a limit.
constexpr double MAX_COORDINATE = 100;

geo::Point ReadPoint(const Json& json) {
  const geo::Point point(json.Get<double>("x"), json.Get<double>("y"));
  // Both limits are included: 100 passes and 100.5 does not. NaN is refused too, as its
  // comparisons are false. Control points also come through here, which bounds the length of a
  // Bezier curve.
  Require(std::abs(point.x) <= MAX_COORDINATE && std::abs(point.y) <= MAX_COORDINATE,
          "({}, {}) is out of range", point.x, point.y);
  return point;
}

Json WritePoint(geo::Point point) { return Json::Object({{"x", point.x}, {"y", point.y}}); }

OneLineCurveCurveData ReadCurve(const Json& json) {
  OneLineCurveCurveData curve{.isBezier = json.Get("isBezier", false),
                              .point1 = ReadPoint(json["point1"]),
                              .point2 = ReadPoint(json["point2"]),
                              .isOneWay = json.Get("isOneWay", false),
                              .isDoubleLink = json.Get("isDoubleLink", false)};
  // A straight curve keeps control points at zero, even if the text has some.
  if (curve.isBezier) {
    curve.controlPoint1 = ReadPoint(json["controlPoint1"]);
    curve.controlPoint2 = ReadPoint(json["controlPoint2"]);
  }
  return curve;
}

Json WriteCurve(const OneLineCurveCurveData& curve) {
  Json json = Json::Object({{"isBezier", curve.isBezier},
                            {"point1", WritePoint(curve.point1)},
                            {"point2", WritePoint(curve.point2)}});
  if (curve.isBezier) {
    json.Set("controlPoint1", WritePoint(curve.controlPoint1));
    json.Set("controlPoint2", WritePoint(curve.controlPoint2));
  }
  return json.Set("isOneWay", curve.isOneWay).Set("isDoubleLink", curve.isDoubleLink);
}

}  // namespace

std::optional<OneLineCurveLevelData> ParseCurveLevel(std::string_view text) {
  return ReadJson(text, "@OneLineCurveManager bad level", [](const Json& json) {
    OneLineCurveLevelData level{.lstCurve = json["lstCurve"].AsList(ReadCurve)};
    Require(!level.lstCurve.empty(), "the figure is empty");
    // Tips are read after the curves because each index is checked against the finished list: with
    // 4 curves, 0 to 3 pass.
    level.lstTip = json.GetList("lstTip", [&](const Json& tip) {
      const int index = tip.Get<int>("curveIndex");
      Require(index >= 0 && index < std::ssize(level.lstCurve), "no curve {}", index);
      return OneLineCurveTipData{index, tip.Get("isReverse", false)};
    });
    return level;
  });
}

std::string WriteCurveLevel(const OneLineCurveLevelData& level) {
  Json curves = Json::Array(), tips = Json::Array();
  for (const auto& curve : level.lstCurve) curves.Push(WriteCurve(curve));
  for (const auto& [index, isReverse] : level.lstTip) {
    tips.Push(Json::Object({{"curveIndex", index}, {"isReverse", isReverse}}));
  }
  return Json::Object({{"lstCurve", curves}, {"lstTip", tips}}).Dump();
}

}  // namespace cabinet::curve
