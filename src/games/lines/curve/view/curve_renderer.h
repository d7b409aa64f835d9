#pragma once

#include "games/lines/curve/rules/curve_shape.h"
#include "platform/engine/line_renderer.h"

namespace cabinet::curve {

/// Fills its object's line renderer with a curve, from its start (its end, when reversed) up to the
/// parameter `t`.
class CurveRenderer : public engine::Component {
 public:
  void SetSegment2d(const geo::Segment& segment, double t = 1, bool isReverse = false);
  void SetBezierCurve2d(const geo::Bezier& curve, double t = 1, bool isReverse = false);
  void SetShape(const CurveShape& shape, double t = 1, bool isReverse = false);

  /// Samples for each world unit of a Bezier curve's length.
  int smoothness = 5;

 private:
  void OnCreate() override;
  void SetPositions(std::vector<Vec3> positions);

  engine::LineRenderer* _lineRenderer = nullptr;
};

}  // namespace cabinet::curve
