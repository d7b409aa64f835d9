/*
 * Answers where a curve runs and how near a point is to it. A segment is computed directly, while
 * a Bezier curve is sampled once on construction and searched sample by sample.
 */
#include "games/lines/curve/rules/curve_shape.h"

#include <limits>

#include "games/lines/curve/rules/curve_define.h"

namespace cabinet::curve {

CurveShape::CurveShape(const OneLineCurveCurveData& data)
    : _form(geo::Segment{data.point1, data.point2}) {
  if (!data.isBezier) return;
  const geo::Bezier bezier{data.point1, data.controlPoint1, data.controlPoint2, data.point2};
  _form = bezier;
  // A length of 2.5 gives 20 steps and 21 samples; below 0.125 the count truncates to 0 and none
  // are stored.
  const int steps = static_cast<int>(bezier.Length() * OneLineCurveDefine::SMOOTHNESS);
  for (int i = 0; steps > 0 && i <= steps; ++i) {
    _samples.push_back(bezier.PointAt(static_cast<double>(i) / steps));
  }
}

geo::Point CurveShape::PointAt(double t) const {
  return std::visit([&](const auto& form) { return form.PointAt(t); }, _form);
}

geo::Point CurveShape::TangentAt(double t) const {
  if (const auto* bezier = std::get_if<geo::Bezier>(&_form)) return bezier->TangentAt(t);
  return std::get<geo::Segment>(_form).Delta();
}

CurveShape::Nearest CurveShape::GetDistanceSquared(geo::Point point) const {
  if (const auto* segment = std::get_if<geo::Segment>(&_form)) {
    const double t = segment->NearestParameter(point);
    return {geo::DistanceSquared(point, segment->PointAt(t)), t};
  }
  Nearest nearest{std::numeric_limits<double>::max(), -1};
  for (std::size_t i = 0; i < _samples.size(); ++i) {
    const double distance = geo::DistanceSquared(point, _samples[i]);
    if (distance >= nearest.distanceSquared) continue;
    // Turns the index back into the parameter it was sampled at: sample 5 of 21 gives 5 / 20 =
    // 0.25. A non-empty list has at least two samples, so the divisor is not zero.
    nearest = {distance, static_cast<double>(i) / static_cast<double>(_samples.size() - 1)};
  }
  return nearest;
}

}  // namespace cabinet::curve
