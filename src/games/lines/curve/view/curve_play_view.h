#pragma once

#include <optional>

#include "games/lines/curve/view/curve_controller.h"
#include "games/lines/curve/view/curve_figure.h"

namespace cabinet::tk {
class Widget;
}

namespace cabinet::curve {

/// The board as a scene component: it takes the finger, keeps the figure in step with the model,
/// and animates undo, reset and tips. Positions are in world units.
class OneLineCurvePlayView : public engine::Component {
 public:
  /// `parent` is made untouchable during an animation and after the win. Both must outlast the
  /// view.
  OneLineCurvePlayView(OneLineCurveController& controller, tk::Widget& parent)
      : _conllerOneLineCurve(controller), _parent(parent) {}

  void OnPlayViewTouchBegin(Vec2 point);
  void OnPlayViewTouchMove(Vec2 point);
  void OnPlayViewTouchEnd();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void OnMainColorChange();
  void OnAddCurve();
  void OnUndo(const Payload& removed);
  void OnReset();
  void OnTip();

  /// Runs the pass under way from one share of a curve to another.
  void Animate(OneLineCurveModel::Draw draw, float from, float to, Action onArrival);
  void DrawNextTip();
  void OnTipDrawn();
  void EndAnimation();
  void CompleteWhenDrawn();
  void ShowDrawing(bool isShown);
  void PulseEveryPoint();
  engine::Routine PlayResetEffect();

  OneLineCurveModel& _modelOneLineCurve = OneLineCurveModel::inst();
  OneLineCurveController& _conllerOneLineCurve;
  tk::Widget& _parent;
  std::optional<CurveFigure> _figure;
  /// Whether a finger or an animation is drawing.
  bool _isDrawing = false;
  engine::RoutineHandle _resetEffect;
};

}  // namespace cabinet::curve
