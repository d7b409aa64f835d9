/*
 * Draws a box as a dark body and, over it, the face turned to the viewer. When the box lies flat,
 * both are plain rounded rectangles. Otherwise FaceOutline traces the near and far faces,
 * SeenFromEye puts each point into perspective, and ConvexHull wraps all the points, lip included,
 * into the body's silhouette.
 */
#include "platform/engine/box_renderer.h"

#include <cmath>
#include <numbers>

#include "platform/engine/properties.h"
#include "platform/gfx/canvas.h"

namespace cabinet::engine {
namespace {

constexpr float SIDE_SHADE = -0.22f;
constexpr int CORNER_STEPS = 6;

// Sorting by x, then y, lets one sweep build half of the hull and a sweep over the reversed points
// the other half.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2; ++half) {
    const std::size_t start = hull.size();
    for (Vec2 point : points) {
      while (hull.size() >= start + 2) {
        const Vec2 last = hull.back() - hull.end()[-2], next = point - hull.back();
        // Only a strict turn to one side is kept: steps (1, 0) and (1, 0) have cross product 0, so
        // the middle point goes, as do duplicates.
        if (last.x * next.y > last.y * next.x) break;
        hull.pop_back();
      }
      hull.push_back(point);
    }
    // The last point of each half begins the other, so it is dropped here.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

}  // namespace

void BoxRenderer::Read(const Properties& properties) {
  Renderer::Read(properties);
  properties.Read("size", _size);
  properties.Read("radius", _radius);
  properties.Read("lip", _lip);
  properties.Read("eye", _eye);
}

void BoxRenderer::Draw(gfx::Canvas& canvas, const View& view) const {
  const float scale = WidthScale(view.fromLocal);
  if (scale == 0) return;
  const Vec3 normal = Vec3(view.fromLocal[2]) / scale;
  const gfx::Paint& paint = GetMaterial().color;
  const Vec2 lip{0, _lip * scale};

  // Most boxes lie flat, and rectangles are far cheaper than outlines.
  if (const gfx::Transform flat = Flatten(view.fromLocal);
      std::abs(normal.z) > 0.99999f && flat.KeepsUpright()) {
    const Rect face = flat.Bounds(Rect::Around({}, _size));
    const float radius = _radius * flat.Magnification().x;
    const Color side = paint.Shaded(SIDE_SHADE).Resolve();
    if (_lip > 0) canvas.FillRect({face.position, face.size + lip}, side, radius);
    return canvas.FillRect(face, paint.Resolve(), radius);
  }

  // The viewer looks along +z, so when the box's z axis points away, the face at negative z is the
  // near one.
  const float nearZ = std::copysign(_size.z / 2, -normal.z);
  const std::vector<Vec2> face = FaceOutline(view, nearZ);
  std::vector<Vec2> body = FaceOutline(view, -nearZ);
  body.insert(body.end(), face.begin(), face.end());
  // Loops over a copy, since push_back may move the elements of the vector being read.
  for (Vec2 point : std::vector(body)) body.push_back(point + lip);

  // The light comes from the top left.
  const Vec2 facing = Vec2(normal) * std::copysign(1.f, nearZ);
  // Pixels run down, so a face turned up and left gets a positive value: (-0.5, -0.5) gives 0.17.
  // The body takes over only negative light.
  const float light = glm::dot(facing, Vec2(-0.14f, -0.2f));
  canvas.FillPath(gfx::Path::Polygon(ConvexHull(std::move(body))),
                  paint.Shaded(SIDE_SHADE + std::min(light, 0.f)).Resolve());
  canvas.FillPath(gfx::Path::Polygon(face), paint.Shaded(light).Resolve());
}

std::vector<Vec2> BoxRenderer::FaceOutline(const View& view, float z) const {
  static constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<Vec2> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 center = CORNERS[corner] * (Vec2(_size) / 2.f - _radius);
    for (int step = 0; step <= CORNER_STEPS; ++step) {
      // `corner` counts quarter turns: corner 1 runs from 90 to 180 degrees in 6 steps, which
      // makes 7 points.
      const float angle = (corner + step / float{CORNER_STEPS}) * std::numbers::pi_v<float> / 2;
      const Vec2 point = center + _radius * Vec2(std::cos(angle), std::sin(angle));
      outline.push_back(SeenFromEye(view, {point, z}));
    }
  }
  return outline;
}

Vec2 BoxRenderer::SeenFromEye(const View& view, Vec3 point) const {
  const Vec3 seen = view.fromLocal * glm::vec4(point, 1), eye = view.fromWorld * glm::vec4(_eye, 1);
  // Measured from the top of a box that lies flat, so that nothing jumps as it comes to rest.
  const float height = -seen.z - _size.z / 2 * WidthScale(view.fromLocal);
  if (_eye.z >= 0 || height <= 0) return seen;
  // With height 100 and an eye at z -400 the divisor is 0.75, so the offset from the eye grows by
  // a third. The floor of 0.25 limits growth to four times and keeps the divisor above 0 for
  // points level with the eye or beyond it.
  return Vec2(eye) + Vec2(seen - eye) / std::max(1 + height / eye.z, 0.25f);
}

}  // namespace cabinet::engine
