#pragma once

#include <deque>

#include "platform/engine/renderer.h"

namespace cabinet::engine {

/// A tapering tail along the way that its object has lately come through the world. Template
/// attributes: `width` (0.5) at the head, and `time` (0.3), the seconds that it lingers.
class TrailRenderer final : public Renderer {
 public:
  /// Forgets the way so far, as it also does when it is disabled.
  void Clear();

  float widthMultiplier = 1;

 private:
  struct Mark {
    Vec3 position;
    float age = 0;
  };

  void Read(const Properties& properties) override;
  void OnUpdate(float seconds) override;
  void OnDisable() override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;

  /// Newest first.
  std::deque<Mark> _marks;
  float _width = 0.5f;
  float _time = 0.3f;
};

}  // namespace cabinet::engine
