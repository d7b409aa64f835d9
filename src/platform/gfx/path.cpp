/*
 * Builds outlines as a list of verbs beside a list of points. The shape makers are short chains
 * over the appending methods, and round shapes all go through `ArcTo`, which turns an arc into
 * cubics. Whoever reads an outline must walk both lists in step, as a verb does not say where its
 * points are.
 */
#include "platform/gfx/path.h"

#include <cmath>
#include <numbers>

#include "platform/gfx/backend.h"

namespace cabinet::gfx {

Path Path::RoundedRect(const Rect& rect, float radius) {
  // The box of a whole corner ellipse: twice the radius, but no more than the shorter side. A
  // radius of 30 in a 40 by 100 rectangle gives 40, so the short ends become half circles.
  const Vec2 corner(std::min({2 * radius, rect.size.x, rect.size.y}));
  const Vec2 near = rect.position, far = rect.Max() - corner;
  if (corner.x <= 0) return Polygon({{near, {far.x, near.y}, far, {near.x, far.y}}});
  Path path;
  path.ArcTo({{far.x, near.y}, corner}, 0, 90).ArcTo({far, corner}, 90, 90);
  path.ArcTo({{near.x, far.y}, corner}, 180, 90).ArcTo({near, corner}, 270, 90).Close();
  return path;
}

Path Path::Ellipse(const Rect& rect) { return Arc(rect, 0, 360).Close(); }

Path Path::Arc(const Rect& rect, float from, float sweep) {
  return Path().ArcTo(rect, from, sweep);
}

Path Path::Polyline(std::span<const Vec2> points) {
  Path path;
  for (Vec2 point : points) path.LineTo(point);
  return path;
}

Path Path::Polygon(std::span<const Vec2> points) { return Polyline(points).Close(); }

Path& Path::MoveTo(Vec2 point) {
  _verbs.push_back(Verb::MOVE);
  _points.push_back(point);
  return *this;
}

Path& Path::LineTo(Vec2 point) {
  if (IsEmpty()) return MoveTo(point);
  _verbs.push_back(Verb::LINE);
  _points.push_back(point);
  return *this;
}

Path& Path::CubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
  _verbs.push_back(Verb::CUBIC);
  _points.insert(_points.end(), {control1, control2, end});
  return *this;
}

Path& Path::ArcTo(const Rect& rect, float from, float sweep) {
  constexpr float RADIANS = std::numbers::pi_v<float> / 180;
  const Vec2 radii = rect.size / 2.f;
  const auto point = [&](float a) {
    return rect.Center() + radii * Vec2(std::sin(a), -std::cos(a));
  };
  const auto tangent = [&](float a) { return radii * Vec2(std::cos(a), std::sin(a)); };

  // A cubic is true to an arc of up to a quarter turn.
  sweep = std::clamp(sweep, -360.f, 360.f);
  // A sweep of 100 degrees takes two pieces of 50. One of 0 still takes a piece, so the step is
  // never divided by 0.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90)));
  const float step = sweep * RADIANS / static_cast<float>(pieces);
  // The distance of the control points along the tangents, as a share of the radii: about 0.552
  // for a quarter turn. An anticlockwise sweep makes it negative, which turns them round.
  const float reach = 4 * std::tan(step / 4) / 3;
  float angle = from * RADIANS;
  LineTo(point(angle));
  for (int i = 0; i < pieces; ++i, angle += step) {
    const Vec2 end = point(angle + step);
    CubicTo(point(angle) + reach * tangent(angle), end - reach * tangent(angle + step), end);
  }
  return *this;
}

Path& Path::Close() {
  if (!IsEmpty()) _verbs.push_back(Verb::CLOSE);
  return *this;
}

Path& Path::Append(const Path& other) {
  _verbs.insert(_verbs.end(), other._verbs.begin(), other._verbs.end());
  _points.insert(_points.end(), other._points.begin(), other._points.end());
  return *this;
}

Rect Path::Bounds() const {
  // Control points count too, so the box can be larger than the curve.
  if (_points.empty()) return {};
  Vec2 least = _points[0], most = least;
  for (Vec2 point : _points) {
    least = glm::min(least, point);
    most = glm::max(most, point);
  }
  return Rect::Between(least, most);
}

bool Path::Contains(Vec2 point) const {
  // Only there to give a context: cairo's fill test ignores the size of the surface.
  Picture scratch({1, 1});
  const Context context = ContextOn(scratch);
  Trace(context.get(), *this, {});
  return cairo_in_fill(context.get(), point.x, point.y);
}

}  // namespace cabinet::gfx
