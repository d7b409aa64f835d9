#pragma once

#include <variant>
#include <vector>

#include "games/lines/curve/rules/curve_level_data.h"
#include "platform/geometry/bezier.h"
#include "platform/geometry/segment.h"

namespace cabinet::curve {

/// The geometry of one curve, whether straight or bent.
class CurveShape {
 public:
  struct Nearest {
    double distanceSquared, t;
  };

  explicit CurveShape(const OneLineCurveCurveData& data);

  const std::variant<geo::Segment, geo::Bezier>& Form() const { return _form; }
  geo::Point PointAt(double t) const;
  geo::Point TangentAt(double t) const;
  /// Exact for a segment, and the nearest sample of a Bezier curve. One too short to have samples
  /// is as far away as can be.
  Nearest GetDistanceSquared(geo::Point point) const;

 private:
  std::variant<geo::Segment, geo::Bezier> _form;
  std::vector<geo::Point> _samples;
};

}  // namespace cabinet::curve
