/*
 * Publishes the CameraManager created last, with its two cameras, and fits a camera to the
 * design's width.
 */
#include "core/camera_manager.h"

#include "platform/host/screen.h"

namespace cabinet {

CameraManager* CameraManager::inst() { return Instance<Handle<CameraManager>>(); }

void CameraManager::OnCreate() {
  Instance<Handle<CameraManager>>() = this;
  uiCamera = engine::Camera::Stage();
  mainCamera = engine::Camera::Main();
}

void CameraAutoAdapt::OnStart() {
  auto* camera = GetObject()->GetComponent<engine::Camera>();
  if (!camera) return;
  const Vec2 screen = host::Screen::inst().size;
  // The size is half the view's height: width 10 on a 1000 by 2000 screen needs 10 * 2000 / 1000 /
  // 2 = 10. A larger size is kept.
  const float neededHalfHeight = designWidth * screen.y / screen.x / 2;
  camera->SetOrthographicSize(std::max(camera->GetOrthographicSize(), neededHalfHeight));
}

}  // namespace cabinet
