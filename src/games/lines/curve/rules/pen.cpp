/*
 * Turns finger positions into start points, passes under way and finished passes of the model.
 */
#include "games/lines/curve/rules/pen.h"

namespace cabinet::curve::Pen {

void Press(OneLineCurveModel& model, Vec2 finger) {
  if (!model.currStartPoint()) {
    const auto point = model.GetNearestPoint(finger);
    if (!point) return;
    const auto tip = model.NextTip();
    // In a guide level, the first pass must begin where the next tip does.
    if (model.isGuideLevel && tip && *point != model.StartPointOf(*tip)) return;
    model.SetCurrStartPoint(point);
  }
  Move(model, finger);
}

void Move(OneLineCurveModel& model, Vec2 finger) {
  while (const auto drawing = model.GetDrawingCurve(finger)) {
    if (!drawing->CheckCurveDrawComplete()) return model.UpdateDrawingCurve(drawing);
    model.AddDrawCurve(*drawing, false);
    model.SetCurrStartPoint(model.EndPointOf(*drawing));
    // Without this, Candidates would offer the finished pass again and the loop would keep adding
    // it.
    model.UpdateDrawingCurve(std::nullopt);
  }
}

void Lift(OneLineCurveModel& model) {
  if (!model.currStartPoint() || !model.lstDrawModel.empty()) return;
  model.SetCurrStartPoint(std::nullopt);
  model.UpdateDrawingCurve(std::nullopt);
}

}  // namespace cabinet::curve::Pen
