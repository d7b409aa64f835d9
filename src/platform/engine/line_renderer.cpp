/*
 * Strokes a path through points in object space, projecting them as it draws, so that the points
 * stay as they are when the object moves.
 */
#include "platform/engine/line_renderer.h"

#include "platform/engine/properties.h"
#include "platform/gfx/canvas.h"
#include "platform/tween/path.h"

namespace cabinet::engine {

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
  _positions = std::move(positions);
  Changed();
}

void LineRenderer::Read(const Properties& properties) {
  Renderer::Read(properties);
  properties.Read("width", _width);
  properties.Read("points", _positions);
  // Must follow `points`, which it replaces with the curve. Positions set later are not smoothed.
  if (const int smooth = properties.Get("smooth", 0)) _positions = SmoothPath(_positions, smooth);
}

void LineRenderer::Draw(gfx::Canvas& canvas, const View& view) const {
  if (_positions.size() < 2) return;
  gfx::Path path;
  for (Vec3 position : _positions) path.LineTo(Project(view.fromLocal, position));
  const Material& material = GetMaterial();
  // The dash is in line widths: at a width of 10, a dash of (2, 1) gives strokes of 20 and gaps of
  // 10.
  const float width = _width * WidthScale(view.fromLocal);
  canvas.StrokePath(
      path, {.color = material.color.Resolve(), .width = width, .dash = material.dash * width});
}

}  // namespace cabinet::engine
