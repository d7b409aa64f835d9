#pragma once

#include "platform/engine/renderer.h"

namespace cabinet::engine {

/// A flat quad around its object: the material's texture or, without one, a rounded rectangle of
/// its colour. Template attributes: `size` (1) and `radius` (0).
class SpriteRenderer final : public Renderer {
 private:
  void Read(const Properties& properties) override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;

  Vec2 _size{1};
  float _radius = 0;
};

}  // namespace cabinet::engine
