#pragma once

#include "platform/engine/scene_object.h"
#include "platform/host/screen.h"

namespace cabinet::engine {

/// Looks along +z with no perspective, centred on its object. Screen points are in pixels from the
/// bottom left.
class Camera final : public Component {
 public:
  /// The design pixels in a unit, for the stage camera and for a new one.
  static constexpr float PIXELS_PER_UNIT = 100;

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

  float _halfHeight = host::DESIGN_SIZE.y / 2 / PIXELS_PER_UNIT;
};

}  // namespace cabinet::engine
