#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry/point.h"

namespace cabinet::curve {

/// One curve of the figure, in world units with y upwards.
struct OneLineCurveCurveData {
  /// A cubic Bezier curve, or else a straight segment.
  bool isBezier = false;
  geo::Point point1{}, point2{};
  geo::Point controlPoint1{}, controlPoint2{};
  /// May be drawn only from `point1` to `point2`.
  bool isOneWay = false;
  /// Must be drawn twice.
  bool isDoubleLink = false;

  geo::Point Start(bool isReverse) const { return isReverse ? point2 : point1; }
  geo::Point End(bool isReverse) const { return Start(!isReverse); }
};

/// One pass along a curve.
struct OneLineCurveCurveDrawModel {
  int curveIndex = 0;
  /// From `point2` to `point1`.
  bool isReverse = false;

  /// The curve's parameter when that share of the pass is drawn.
  double ParameterAt(double share) const { return isReverse ? 1 - share : share; }
  bool operator==(const OneLineCurveCurveDrawModel&) const = default;
};

using OneLineCurveTipData = OneLineCurveCurveDrawModel;

/// One level. The text format is described in docs/levels/curve.md.
struct OneLineCurveLevelData {
  std::vector<OneLineCurveCurveData> lstCurve;
  /// Every pass of one solution, in order.
  std::vector<OneLineCurveTipData> lstTip;
};

/// Gives nothing, after logging why, when the text is not a playable level.
std::optional<OneLineCurveLevelData> ParseCurveLevel(std::string_view text);
std::string WriteCurveLevel(const OneLineCurveLevelData& level);

}  // namespace cabinet::curve
