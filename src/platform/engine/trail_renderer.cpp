/*
 * Records where the object has been and paints that way as one tapering shape. OnUpdate puts the
 * newest position in front, ages the marks and drops old ones from the back; Draw walks from the
 * object through the marks, narrowing with age.
 */
#include "platform/engine/trail_renderer.h"

#include "platform/engine/properties.h"
#include "platform/gfx/canvas.h"

namespace cabinet::engine {
namespace {

gfx::Path Disc(Vec2 center, float radius) {
  return gfx::Path::Ellipse(Rect::Around(center, Vec2(2 * radius)));
}

}  // namespace

void TrailRenderer::Clear() {
  _marks.clear();
  Changed();
}

void TrailRenderer::Read(const Properties& properties) {
  Renderer::Read(properties);
  properties.Read("width", _width);
  properties.Read("time", _time);
  if (_time <= 0) properties.Fail("time must be above 0");
}

void TrailRenderer::OnUpdate(float seconds) {
  if (_marks.size() > 1) Changed();
  const Vec3 position = GetObject()->GetWorldPosition();
  // An object at rest renews its front mark rather than piling up equal ones.
  if (!_marks.empty() && _marks.front().position == position) _marks.pop_front();
  _marks.push_front({position});
  for (Mark& mark : _marks) mark.age += seconds;
  while (_marks.size() > 1 && _marks.back().age > _time) _marks.pop_back();
}

void TrailRenderer::OnDisable() {
  _marks.clear();
  Renderer::OnDisable();
}

void TrailRenderer::Draw(gfx::Canvas& canvas, const View& view) const {
  const float headRadius = _width * widthMultiplier * WidthScale(view.fromLocal) / 2;
  // One outline of discs and the bands between them, all running clockwise, so that where they
  // overlap they are painted only once.
  gfx::Path outline;
  Vec2 from = Project(view.fromLocal, {});
  float fromRadius = headRadius;
  for (const Mark& mark : _marks) {
    const Vec2 to = Project(view.fromWorld, mark.position);
    // Short steps are skipped but not lost, as `from` stays put until they add up; this also keeps
    // a zero vector from normalize below.
    if (glm::distance(from, to) < 0.5f) continue;
    // With a time of 0.3, a mark aged 0.15 has half the head's radius. The clamp matters when a
    // single frame outlasts the time, since the last remaining mark is kept.
    const float toRadius = headRadius * std::max(1 - mark.age / _time, 0.f);
    const Vec2 along = glm::normalize(to - from), left{along.y, -along.x};
    const Vec2 band[] = {from + left * fromRadius, to + left * toRadius, to - left * toRadius,
                         from - left * fromRadius};
    if (outline.IsEmpty()) outline = Disc(from, fromRadius);
    outline.Append(gfx::Path::Polygon(band)).Append(Disc(to, toRadius));
    from = to;
    fromRadius = toRadius;
  }
  if (!outline.IsEmpty()) canvas.FillPath(outline, GetMaterial().color.Resolve());
}

}  // namespace cabinet::engine
