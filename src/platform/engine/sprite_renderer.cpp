/*
 * Draws one rectangle centred on the local origin and leaves place, turn and scale to the
 * transform applied to the canvas beforehand.
 */
#include "platform/engine/sprite_renderer.h"

#include "platform/engine/properties.h"
#include "platform/gfx/canvas.h"

namespace cabinet::engine {

void SpriteRenderer::Read(const Properties& properties) {
  Renderer::Read(properties);
  properties.Read("size", _size);
  properties.Read("radius", _radius);
}

void SpriteRenderer::Draw(gfx::Canvas& canvas, const View& view) const {
  const Material& material = GetMaterial();
  const Rect rect = Rect::Around({}, _size);
  canvas.Apply(Flatten(view.fromLocal));
  // The corner radius counts only without a texture.
  if (material.texture) {
    canvas.Draw(*material.texture, rect, material.color.Resolve());
  } else {
    canvas.FillRect(rect, material.color.Resolve(), _radius);
  }
}

}  // namespace cabinet::engine
