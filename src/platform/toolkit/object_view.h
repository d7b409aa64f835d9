#pragma once

#include "platform/engine/scene_object.h"
#include "platform/toolkit/widget.h"

namespace cabinet::tk {

/// Shows a tree of engine objects inside the UI, faded and masked like any widget, and disposes the
/// tree with itself. The tree's root stands in the widget's own units, from its top left but with y
/// running up, so a root of scale 100 shows at 100 pixels a unit. It takes no touches.
///
///     frame->AddChild(New<ObjectView>(confetti->Instantiate()))->SetPosition(center);
class ObjectView : public Widget {
 public:
  explicit ObjectView(engine::SceneObject* object);

  /// Null once it has been destroyed and freed.
  engine::SceneObject* GetObject() const { return _object; }

 protected:
  void OnDraw(gfx::Canvas& canvas) override;
  void OnDispose() override;

 private:
  struct Frame final : engine::Embedding {
    explicit Frame(ObjectView& view) : view(view) {}
    engine::Mat4 ToWorld() const override;
    void RequestRedraw() const override { view.Invalidate(); }
    ObjectView& view;
  };

  Frame _frame{*this};
  Handle<engine::SceneObject> _object;
};

}  // namespace cabinet::tk
