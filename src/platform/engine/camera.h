#pragma once

#include "platform/engine/scene_object.h"

namespace cabinet::engine {

/// Looks along +z with no perspective, centred on its object. Screen points are in pixels from the
/// bottom left.
class Camera final : public Component {
 public:
  /// The half-height at which a unit is 100 pixels of the design's screen.
  static constexpr float DESIGN_HALF_HEIGHT = 5.68f;

  /// The camera that draws what lies under the UI: the active scene's first, made when it has none.
  static Camera* Main();
  /// The camera that draws the `UI_LAYER` over the UI. It stands at the origin and is persistent.
  static Camera* Stage();

  /// Half the height of the view, in world units.
  float GetOrthographicSize() const { return _halfHeight; }
  void SetOrthographicSize(float halfHeight);

  /// On the plane z = 0.
  Vec3 ScreenToWorldPoint(Vec2 point) const;
  Vec2 WorldToScreenPoint(Vec3 point) const;
  /// To pixels from the top left, as they are drawn; z is scaled alike.
  Mat4 WorldToPixels() const;

 private:
  void OnCreate() override;
  float PixelsPerUnit() const;

  float _halfHeight = DESIGN_HALF_HEIGHT;
};

}  // namespace cabinet::engine
