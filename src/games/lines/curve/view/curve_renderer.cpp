/*
 * Turns a segment or Bezier curve into positions for the line renderer, drawn from either end as
 * far as the parameter t. SetShape picks the method by the form of the shape.
 */
#include "games/lines/curve/view/curve_renderer.h"

namespace cabinet::curve {

void CurveRenderer::OnCreate() {
  _lineRenderer = GetObject()->GetComponent<engine::LineRenderer>();
}

void CurveRenderer::SetSegment2d(const geo::Segment& segment, double t, bool isReverse) {
  SetPositions({Vec3(isReverse ? segment.to : segment.from, 0), Vec3(segment.PointAt(t), 0)});
}

void CurveRenderer::SetBezierCurve2d(const geo::Bezier& curve, double t, bool isReverse) {
  // A length of 3 at smoothness 5 gives 15 steps. Forwards to t = 0.5, samples 0 to 7 are kept, as
  // 8/15 is past t. A curve too short for one step gives no positions.
  const int steps = static_cast<int>(curve.Length() * smoothness);
  std::vector<Vec3> positions;
  for (int i = 0; steps > 0 && i <= steps; ++i) {
    const double u = static_cast<double>(isReverse ? steps - i : i) / steps;
    // The tolerance keeps a sample that equals t but for rounding.
    if ((isReverse ? t - u : u - t) > 1e-6) break;
    positions.emplace_back(curve.PointAt(u), 0);
  }
  SetPositions(std::move(positions));
}

void CurveRenderer::SetShape(const CurveShape& shape, double t, bool isReverse) {
  if (const auto* bezier = std::get_if<geo::Bezier>(&shape.Form())) {
    SetBezierCurve2d(*bezier, t, isReverse);
  } else {
    SetSegment2d(std::get<geo::Segment>(shape.Form()), t, isReverse);
  }
}

void CurveRenderer::SetPositions(std::vector<Vec3> positions) {
  if (_lineRenderer) _lineRenderer->SetPositions(std::move(positions));
}

}  // namespace cabinet::curve
