#pragma once

#include "platform/engine/camera.h"

namespace cabinet {

/// The scene's two cameras. Every scene has one of these.
class CameraManager final : public engine::Component {
 public:
  /// The one created last; null before the first scene.
  static CameraManager* inst();

  Handle<engine::Camera> uiCamera, mainCamera;

 private:
  void OnCreate() override;
};

/// On a camera: widens its view, when the scene starts, until the design's width fits the screen.
class CameraAutoAdapt final : public engine::Component {
 public:
  /// In world units.
  CameraAutoAdapt(float designWidth, float designHeight)
      : designWidth(designWidth), designHeight(designHeight) {}

  float designWidth, designHeight;

 private:
  void OnStart() override;
};

}  // namespace cabinet
