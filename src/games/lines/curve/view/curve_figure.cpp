/*
 * Turns the model's curves and points into scene objects and keeps their sprites, layers and
 * shapes in step with it. The constructor loads the assets, places the objects and keeps those
 * that change later; the Refresh methods then read the model afresh and never write to it. Place,
 * SetSprite and Fill do the engine work and tolerate a missing template, renderer or sprite.
 * Curves are kept in the model's order, so one index serves the figure, the model and the level
 * data.
 */
#include "games/lines/curve/view/curve_figure.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "core/asset_manager.h"
#include "games/lines/curve/rules/curve_define.h"
#include "games/lines/curve/view/curve_renderer.h"

namespace cabinet::curve {

using namespace OneLineCurveDefine;
using engine::SceneObject;

// Added to the position: a point at (1, 2) gets its shadow at (1, 1.96).
constexpr geo::Point SHADOW_OFFSET{0, -0.04};

CurveFigure::CurveFigure(const OneLineCurveModel& model, SceneObject& root)
    : _model(model), _root(root) {
  // Must come first, since the calls to Place below instantiate the templates loaded here.
  LoadAssets();
  for (geo::Point point : model.lstAllPoint) {
    // The shadow is not kept, because its sprite does not depend on the colour and needs no
    // refresh.
    SetSprite(Place(_pointPrefab, point + SHADOW_OFFSET, Layer::POINT_SHADOW), POINT_SHADOW_IMG);
    _lstPoint.push_back(Place(_pointPrefab, point, Layer::POINT));
  }
  for (std::size_t i = 0; i < model.lstCurveModel.size(); ++i) {
    const CurveShape& shape = model.lstCurveModel[i].curve;
    _lstCurve.push_back(Place(_curvePrefab, {}, Layer::OPEN_CURVE));
    Fill(_lstCurve.back(), shape, 1, false);
    if (model.levelData.lstCurve[i].isOneWay) AddArrow(shape);
  }
  _drawingCurve = Place(_curvePrefab, {}, Layer::DRAWING);
  RefreshSprites();
  RefreshDrawingCurve(false);
}

void CurveFigure::LoadAssets() {
  const auto load = AssetManager::Load<engine::ObjectTemplate>;
  engine::RegisterComponent<CurveRenderer>("CurveRenderer");
  _atlas = AssetManager::Load<engine::SpriteAtlas>(ONE_LINE_CURVE_TEXTURE);
  _curvePrefab = load(CURVE_PREFAB);
  _pointPrefab = load(POINT_PREFAB);
  _arrowPrefab = load(ARROW_PREFAB);
  _failPointEffectPrefab = load(FAIL_POINT_EFFECT);
  for (int number = 1; number <= COLOR_COUNT; ++number) {
    // Asset numbers start at 1 but the list at 0, so number 1 lands at index 0, which is colour 0
    // in PointEffect.
    _lstPointEffectPrefab.push_back(load(Format(POINT_EFFECT, number)));
  }
}

SceneObject* CurveFigure::Place(const Prefab& prefab, geo::Point position, Layer layer) {
  // Without a template an empty object stands in, so callers can use the result without a null
  // check.
  SceneObject* object = prefab ? prefab->Instantiate(&_root) : New<SceneObject>("Missing", &_root);
  object->SetPosition(Vec3(position, 0));
  SetLayer(object, layer);
  return object;
}

void CurveFigure::AddArrow(const CurveShape& shape) {
  const geo::Point middle = shape.PointAt(0.5), heading = shape.TangentAt(0.5);
  SceneObject* shadow = Place(_arrowPrefab, middle + SHADOW_OFFSET, Layer::ARROW_SHADOW);
  SceneObject* arrow = Place(_arrowPrefab, middle, Layer::ARROW);
  SetSprite(shadow, ARROW_SHADOW_IMG);
  SetSprite(arrow, ARROW_IMG);
  for (SceneObject* object : {shadow, arrow}) {
    // The angle is measured from the x axis, so a heading of (0, 1) turns the arrow by 90 degrees.
    object->SetRotation({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
  }
}

void CurveFigure::RefreshSprites() {
  for (SceneObject* point : _lstPoint) SetSprite(point, Colored(POINT_IMG));
  for (int i = 0; i < std::ssize(_lstCurve); ++i) {
    // A double curve goes from dashed, to plain after its first pass, to coloured once complete.
    // The first pass already lifts it to the drawn layer.
    const bool isUntouched = _model.lstCurveModel[i].drawCount == 0;
    const bool needsTwo = isUntouched && _model.levelData.lstCurve[i].isDoubleLink;
    const char* open = needsTwo ? CURVE_DASH_BG_IMG : CURVE_BG_IMG;
    SetSprite(_lstCurve[i], _model.CheckCurveDrawComplete(i) ? Colored(CURVE_IMG) : open);
    SetLayer(_lstCurve[i], isUntouched ? Layer::OPEN_CURVE : Layer::DRAWN_CURVE);
  }
}

void CurveFigure::RefreshDrawingCurve(bool isShown) {
  const auto& drawing = _model.currDrawingCurve();
  _drawingCurve->SetActive(isShown && drawing);
  if (!drawing) return;

  const OneLineCurveCurveModel& curve = _model.lstCurveModel[drawing->curveIndex];
  // The first pass over a double curve is drawn in the plain sprite that the curve will have
  // afterwards, not in the colour of a completed one.
  const bool isFirstOfTwo =
      curve.drawCount == 0 && _model.levelData.lstCurve[drawing->curveIndex].isDoubleLink;
  SetSprite(_drawingCurve, isFirstOfTwo ? CURVE_BG_IMG : Colored(CURVE_IMG));
  Fill(_drawingCurve, curve.curve, drawing->t, drawing->isReverse);
}

void CurveFigure::RefreshMarker() {
  const auto start = _model.currStartPoint();
  // With no start point but some curves drawn, the old mark stays; with nothing drawn it is
  // removed below.
  if (!start && !_model.lstDrawModel.empty()) return;
  if (_pointEffect) std::exchange(_pointEffect, nullptr)->Dispose();
  if (!start) return;
  _pointEffect = Place(_model.IsStuck() ? _failPointEffectPrefab : PointEffect(),
                       _model.lstAllPoint[*start], Layer::EFFECT);
}

void CurveFigure::ShowResetEffect(bool isShown) {
  // The old effects go in either case, so showing twice in a row does not stack them.
  for (SceneObject* effect : std::exchange(_lstResetPointEffect, {})) effect->Dispose();
  if (!isShown) return;
  for (geo::Point point : _model.lstAllPoint) {
    _lstResetPointEffect.push_back(Place(PointEffect(), point, Layer::EFFECT));
  }
}

void CurveFigure::SetSprite(SceneObject* object, std::string_view name) const {
  auto* renderer = object->GetComponent<engine::Renderer>();
  if (!renderer || !_atlas) return;
  const auto sprite = std::ranges::find(_atlas->sprites, name, &engine::AtlasSprite::name);
  if (sprite != _atlas->sprites.end()) renderer->SetAtlasRect(sprite->RectAsColor());
}

std::string CurveFigure::Colored(std::string_view pattern) const {
  return Format(pattern, _model.mainColor() + 1);
}

auto CurveFigure::PointEffect() const -> const Prefab& {
  return _lstPointEffectPrefab[_model.mainColor()];
}

void CurveFigure::SetLayer(SceneObject* object, Layer layer) {
  for (auto* renderer : object->GetComponentsInChildren<engine::Renderer>()) {
    renderer->SetSortingOrder(static_cast<int>(layer));
  }
}

void CurveFigure::Fill(SceneObject* object, const CurveShape& shape, double t, bool isReverse) {
  auto* renderer = object->GetComponent<CurveRenderer>();
  if (!renderer) return;
  // Set before SetShape, which samples a Bezier curve with it.
  renderer->smoothness = SMOOTHNESS;
  renderer->SetShape(shape, t, isReverse);
}

}  // namespace cabinet::curve
