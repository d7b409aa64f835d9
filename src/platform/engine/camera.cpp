/*
 * Keeps the main and stage cameras and converts between world, screen and drawn pixels, all
 * through one scale, PixelsPerUnit. A camera becomes main in its own OnCreate, so Main only has to
 * create one when the current one is gone.
 */
#include "platform/engine/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/base/singleton.h"

namespace cabinet::engine {
namespace {

struct Cameras {
  Handle<Camera> main, stage;
};

bool IsGone(const Camera* camera) { return !camera || camera->IsDisposed(); }

Vec2 ScreenCenter() { return Vec2(host::Screen::inst().size) / 2.f; }

}  // namespace

Camera* Camera::Main() {
  const Handle<Camera>& main = Instance<Cameras>().main;
  return IsGone(main) ? New<SceneObject>("Main Camera")->AddComponent<Camera>() : main.Get();
}

Camera* Camera::Stage() {
  Handle<Camera>& stage = Instance<Cameras>().stage;
  if (IsGone(stage)) {
    auto* object = New<SceneObject>("Stage Camera");
    object->MakePersistent();
    // Set before the camera is added, because OnCreate reads the layer and would otherwise make
    // this the main camera when there is none.
    object->SetLayer(UI_LAYER);
    stage = object->AddComponent<Camera>();
  }
  return stage;
}

void Camera::OnCreate() {
  Handle<Camera>& main = Instance<Cameras>().main;
  if (IsGone(main) && GetObject()->GetLayer() != UI_LAYER) main = this;
}

void Camera::SetOrthographicSize(float halfHeight) {
  _halfHeight = halfHeight;
  GetObject()->RequestRedraw();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 point) const {
  return {Vec2(GetObject()->GetWorldPosition()) + (point - ScreenCenter()) / PixelsPerUnit(), 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
  return ScreenCenter() + Vec2(point - GetObject()->GetWorldPosition()) * PixelsPerUnit();
}

Mat4 Camera::WorldToPixels() const {
  const Mat4 centered = glm::translate(Mat4(1), Vec3(ScreenCenter(), 0));
  // Applied from the right: subtract the camera's position, scale with y flipped, since drawn
  // pixels run down, then move to the centre.
  return glm::translate(glm::scale(centered, Vec3(1, -1, 1) * PixelsPerUnit()),
                        -GetObject()->GetWorldPosition());
}

// A screen 1280 high with a half-height of 6.4 gives 640 / 6.4 = 100.
float Camera::PixelsPerUnit() const { return ScreenCenter().y / _halfHeight; }

}  // namespace cabinet::engine
