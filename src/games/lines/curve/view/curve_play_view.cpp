/*
 * Connects the model, the figure and the touch input of the curve board. Touches go to the Pen,
 * which works on the model; the model's events come back to the handlers here, and these refresh
 * the figure. Undo and tips run as tweens that feed the model's pass under way, with the parent
 * untouchable until they end. _isDrawing decides whether an update of that pass is shown, so it is
 * set before the model is changed.
 */
#include "games/lines/curve/view/curve_play_view.h"

#include "games/lines/curve/rules/curve_define.h"
#include "games/lines/curve/rules/pen.h"
#include "games/lines/link_sound.h"
#include "platform/toolkit/widget.h"
#include "platform/tween/tween.h"

namespace cabinet::curve {

using Draw = OneLineCurveModel::Draw;
using View = OneLineCurvePlayView;

constexpr float RESET_EFFECT_SECONDS = 1;

void OneLineCurvePlayView::OnCreate() {
  using enum OneLineCurveEvent;
  OneLineCurveModel& model = _modelOneLineCurve;
  // The figure must exist before the listeners are added, because they use it without a check.
  _figure.emplace(model, *GetObject());
  model.AddListener(MAIN_COLOR_CHANGE, {this, &View::OnMainColorChange});
  model.AddListener(CURR_START_POINT_CHANGE, {this, [this] { _figure->RefreshMarker(); }});
  model.AddListener(CURR_DRAWING_CURVE_UPDATE, {this, [this] { ShowDrawing(_isDrawing); }});
  model.AddListener(ADD_CURVE, {this, &View::OnAddCurve});
  model.AddListener(UNDO, {this, &View::OnUndo});
  model.AddListener(RESET, {this, &View::OnReset});
  model.AddListener(TIP, {this, &View::OnTip});
}

void OneLineCurvePlayView::OnDestroy() {
  // Listeners go before the figure they use, and the figure before the unloading, as it holds the
  // loaded assets.
  _modelOneLineCurve.RemoveListeners(this);
  _figure.reset();
  engine::Resources::inst().UnloadUnused();
}

void OneLineCurvePlayView::OnPlayViewTouchBegin(Vec2 point) {
  _isDrawing = true;
  Pen::Press(_modelOneLineCurve, point);
  CompleteWhenDrawn();
}

void OneLineCurvePlayView::OnPlayViewTouchMove(Vec2 point) {
  // A touch that began earlier may still send moves after a win or during an animation; they are
  // dropped here.
  if (!_parent.IsTouchable()) return;
  Pen::Move(_modelOneLineCurve, point);
  CompleteWhenDrawn();
}

void OneLineCurvePlayView::OnPlayViewTouchEnd() {
  if (!_parent.IsTouchable()) return;
  Pen::Lift(_modelOneLineCurve);
  ShowDrawing(false);
}

void OneLineCurvePlayView::CompleteWhenDrawn() {
  if (!_modelOneLineCurve.CheckComplete()) return;
  // Also stops later moves of the same touch from completing the game again.
  _parent.SetTouchable(false);
  PulseEveryPoint();
  _conllerOneLineCurve.GameCompleteHandle();
}

void OneLineCurvePlayView::ShowDrawing(bool isShown) {
  _isDrawing = isShown;
  _figure->RefreshDrawingCurve(isShown);
}

void OneLineCurvePlayView::OnMainColorChange() {
  _figure->RefreshSprites();
  _figure->RefreshMarker();
}

void OneLineCurvePlayView::OnAddCurve() {
  _figure->RefreshSprites();
  lines::PlayRunSound(_modelOneLineCurve.continuousAddCurveCount);
}

void OneLineCurvePlayView::OnUndo(const Payload& removed) {
  _figure->RefreshSprites();
  // Runs backwards from the whole curve to nothing, so the removed pass shrinks to where it began.
  Animate(removed.As<Draw>(), 1, 0, {this, &View::EndAnimation});
}

void OneLineCurvePlayView::OnReset() {
  _figure->RefreshSprites();
  PulseEveryPoint();
}

void OneLineCurvePlayView::PulseEveryPoint() {
  // Otherwise the older routine would end the new effects early: after a second pulse 0.4 s later,
  // they would last only 0.6 s.
  StopRoutine(_resetEffect);
  _resetEffect = StartRoutine(PlayResetEffect());
}

engine::Routine OneLineCurvePlayView::PlayResetEffect() {
  _figure->ShowResetEffect(true);
  co_await engine::WaitSeconds(RESET_EFFECT_SECONDS);
  _figure->ShowResetEffect(false);
}

void OneLineCurvePlayView::OnTip() {
  OneLineCurveModel& model = _modelOneLineCurve;
  OnReset();
  // NextTip is read without a check here, so this event needs a tip to be there.
  if (!model.currStartPoint()) model.SetCurrStartPoint(model.StartPointOf(*model.NextTip()));
  DrawNextTip();
}

void OneLineCurvePlayView::DrawNextTip() {
  Animate(*_modelOneLineCurve.NextTip(), 0, 1, {this, &View::OnTipDrawn});
}

void OneLineCurvePlayView::OnTipDrawn() {
  OneLineCurveModel& model = _modelOneLineCurve;
  // Kept as a copy, because its end point is needed after the curve has been added.
  const Draw tip = *model.NextTip();
  model.AddDrawCurve(tip, true);
  model.SetCurrStartPoint(model.EndPointOf(tip));
  // DrawNextTip and OnTipDrawn call each other through the tween until the step is reached.
  if (model.tipDrawCount < model.tipStep) return DrawNextTip();

  model.UpdateDrawingCurve(std::nullopt);
  EndAnimation();
  // Must follow EndAnimation, which makes the parent touchable again; a win has to leave it
  // untouchable.
  CompleteWhenDrawn();
}

void OneLineCurvePlayView::Animate(Draw draw, float from, float to, Action onArrival) {
  const auto show = [this, draw](float share) {
    _modelOneLineCurve.UpdateDrawingCurve({{draw, draw.ParameterAt(share)}});
  };
  _parent.SetTouchable(false);
  _isDrawing = true;
  // Shows the starting state at once, without waiting for the tween's first step.
  show(from);
  TweenValue(this, from, to, OneLineCurveDefine::AUTO_DRAW_ONC_CURVE_TIME, show)
      ->SetEase(Ease::LINEAR)
      ->OnComplete(std::move(onArrival));
}

void OneLineCurvePlayView::EndAnimation() {
  _parent.SetTouchable(true);
  ShowDrawing(false);
}

}  // namespace cabinet::curve
