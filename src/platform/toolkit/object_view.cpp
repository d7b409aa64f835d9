#include "platform/toolkit/object_view.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/engine/camera.h"
#include "platform/engine/renderer.h"
#include "platform/toolkit/stage.h"

namespace cabinet::tk {
namespace {

using engine::Mat4;

/// Between the engine's y, which runs up, and the toolkit's.
Mat4 Flip() { return glm::scale(Mat4(1), {1, -1, 1}); }

}  // namespace

ObjectView::ObjectView(engine::SceneObject* object) : _object(object) {
  if (!object) return;
  object->SetParent(nullptr);
  object->SetEmbedding(&_frame);
}

void ObjectView::OnDraw(gfx::Canvas& canvas) {
  if (!_object || !ToGlobal().Inverse()) return;
  engine::SceneObject* const roots[] = {_object};
  engine::Renderer::DrawAll(roots, canvas, Flip() * glm::inverse(_frame.ToWorld()));
}

void ObjectView::OnDispose() {
  if (_object) _object->Dispose();
  Widget::OnDispose();
}

// The stage camera's world: its origin is the middle of the stage.
Mat4 ObjectView::Frame::ToWorld() const {
  const gfx::Transform toStage = view.ToGlobal();
  const Mat4 fromMiddle{{toStage.xAxis, 0, 0},
                        {toStage.yAxis, 0, 0},
                        {0, 0, 1, 0},
                        {toStage.origin - Stage::inst().Size() / 2.f, 0, 1}};
  return glm::scale(Flip(), Vec3(1 / engine::Camera::PIXELS_PER_UNIT)) * fromMiddle * Flip();
}

}  // namespace cabinet::tk
