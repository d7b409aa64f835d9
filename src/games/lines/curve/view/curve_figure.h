#pragma once

#include <string_view>
#include <vector>

#include "games/lines/curve/rules/curve_model.h"
#include "platform/engine/material.h"
#include "platform/engine/object_template.h"

namespace cabinet::curve {

/// The engine objects that show the model: curves, points, arrows and the effects on points. They
/// are children of the root, and go with it. One whose resource is missing shows nothing.
class CurveFigure {
 public:
  CurveFigure(const OneLineCurveModel& model, engine::SceneObject& root);

  /// Gives everything the sprite for its state and the attempt's colour.
  void RefreshSprites();
  /// Shows the pass under way, if there is one and it is to be seen.
  void RefreshDrawingCurve(bool isShown);
  /// Marks the start point, or the dead end. The last mark stays on a finished figure.
  void RefreshMarker();
  /// Puts an effect on every point, or takes them away.
  void ShowResetEffect(bool isShown);

 private:
  using Objects = std::vector<engine::SceneObject*>;
  using Prefab = engine::Asset<engine::ObjectTemplate>;
  /// From the back.
  enum class Layer {
    OPEN_CURVE,
    DRAWN_CURVE,
    DRAWING,
    POINT_SHADOW,
    POINT,
    ARROW_SHADOW,
    ARROW,
    EFFECT
  };

  void LoadAssets();
  engine::SceneObject* Place(const Prefab& prefab, geo::Point position, Layer layer);
  void AddArrow(const CurveShape& shape);
  void SetSprite(engine::SceneObject* object, std::string_view name) const;
  std::string Colored(std::string_view pattern) const;
  const Prefab& PointEffect() const;

  static void SetLayer(engine::SceneObject* object, Layer layer);
  static void Fill(engine::SceneObject* object, const CurveShape& shape, double t, bool isReverse);

  const OneLineCurveModel& _model;
  engine::SceneObject& _root;
  engine::Asset<engine::SpriteAtlas> _atlas;
  Prefab _curvePrefab, _pointPrefab, _arrowPrefab, _failPointEffectPrefab;
  /// By colour.
  std::vector<Prefab> _lstPointEffectPrefab;

  Objects _lstCurve, _lstPoint, _lstResetPointEffect;
  engine::SceneObject* _drawingCurve = nullptr;
  engine::SceneObject* _pointEffect = nullptr;
};

}  // namespace cabinet::curve
