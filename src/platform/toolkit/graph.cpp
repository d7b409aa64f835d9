/*
 * Draws one shape at a time, a rectangle, ellipse, arc or path, with fill, stroke and shadow, and
 * lets a painter add to it on top. Setters store values and ask for a repaint; the paints become
 * colours only when they are needed. Rectangles and circles go through the canvas's box calls,
 * while the rest is turned into an outline path, which hit testing can use too.
 */
#include "platform/toolkit/graph.h"

#include <limits>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {

void Graph::DrawRect(gfx::Paint fill, float radius) {
  _shape = Shape::RECT;
  _fill = std::move(fill);
  _radius = radius;
  Invalidate();
}

void Graph::DrawEllipse(gfx::Paint fill) {
  _shape = Shape::ELLIPSE;
  _fill = std::move(fill);
  Invalidate();
}

void Graph::DrawPolygon(std::span<const Vec2> points, gfx::Paint fill) {
  _fill = std::move(fill);
  SetPath(gfx::Path::Polygon(points));
}

void Graph::DrawLine(std::span<const Vec2> points, gfx::Paint color, float width) {
  // With no fill left, a later SetColor recolours the line itself.
  _fill = {};
  SetStroke(std::move(color), width);
  SetPath(gfx::Path::Polyline(points));
}

void Graph::SetPath(gfx::Path path) {
  _shape = Shape::PATH;
  _path = std::move(path);
  Invalidate();
}

void Graph::SetArc(float from, float sweep) {
  _shape = Shape::ARC;
  _arcFrom = from;
  _arcSweep = sweep;
  Invalidate();
}

void Graph::SetFill(gfx::Paint fill) {
  if (std::exchange(_fill, fill) != fill) Invalidate();
}

void Graph::SetStroke(gfx::Paint color, float width) {
  _stroke = std::move(color);
  _strokeWidth = width;
  Invalidate();
}

void Graph::SetColor(gfx::Paint color) {
  // The stroke is recoloured only when it is the sole paint; with both or neither, the fill takes
  // the color.
  if (_fill != gfx::Paint() || _stroke == gfx::Paint()) return SetFill(std::move(color));
  SetStroke(std::move(color), _strokeWidth);
}

void Graph::SetPainter(Delegate<void(gfx::Canvas&)> painter) {
  _painter = std::move(painter);
  Invalidate();
}

bool Graph::IsBox() const {
  return _shape == Shape::RECT || (_shape == Shape::ELLIPSE && Width() == Height());
}

float Graph::BoxRadius() const {
  // Caps the radius at half the shorter side: "full" on a 100 by 40 box gives 20, a pill.
  const float largest = std::min(Width(), Height()) / 2;
  return _shape == Shape::RECT ? std::min(_radius, largest) : largest;
}

gfx::Path Graph::Outline() const {
  const Rect box{{}, Size()};
  switch (_shape) {
    case Shape::RECT: return gfx::Path::RoundedRect(box, BoxRadius());
    case Shape::ELLIPSE: return gfx::Path::Ellipse(box);
    case Shape::ARC:
      if (_arcSweep == 0) return {};
      return gfx::Path::Arc(box.Grown(-_strokeWidth / 2), _arcFrom, _arcSweep);
    case Shape::PATH: break;
  }
  return _path;
}

bool Graph::Contains(Vec2 point) const {
  // Rectangles and arcs take the whole box, rounded corners and the arc's middle included. An
  // empty path has only its painter to show, so without one it contains nothing.
  if (_shape == Shape::RECT || _shape == Shape::ARC) return Widget::Contains(point);
  if (_shape == Shape::PATH && _path.IsEmpty()) return _painter && Widget::Contains(point);
  return Outline().Contains(point);
}

void Graph::OnDraw(gfx::Canvas& canvas) {
  const Color fill = _fill.Resolve(), stroke = _stroke.Resolve(), shadow = _shadow.Resolve();
  const gfx::Pen pen{stroke, _strokeWidth, _dash};
  if (IsBox()) {
    const Rect box{{}, Size()};
    const float radius = BoxRadius();
    canvas.FillRect({{0, _shadowDepth}, Size()}, shadow, radius);
    canvas.FillRect(box, fill, radius);
    if (_dash.y > 0) {
      // A dashed border is inset to stay inside the box: a width of 4 and a radius of 10 make a
      // path 2 units in with a radius of 8.
      canvas.StrokePath(gfx::Path::RoundedRect(box.Grown(-pen.width / 2), radius - pen.width / 2),
                        pen);
    } else {
      canvas.OutlineRect(box, stroke, _strokeWidth, radius);
    }
  } else {
    const gfx::Path outline = Outline();
    if (shadow.a > 0) {
      // The scope limits the shift to the shadow, so the shape itself is drawn in place.
      const gfx::Canvas::Scope scope(canvas);
      canvas.Apply(gfx::Transform::Translation({0, _shadowDepth}));
      if (fill.a > 0) canvas.FillPath(outline, shadow);
      if (stroke.a > 0) canvas.StrokePath(outline, {shadow, pen.width, pen.dash});
    }
    canvas.FillPath(outline, fill);
    canvas.StrokePath(outline, pen);
  }
  _painter(canvas);
}

bool Graph::OnHides(const Rect&) const {
  // Round corners or a translucent fill would let what lies behind show through.
  return _shape == Shape::RECT && _radius <= 0 && _fill.Resolve().a >= 1;
}

bool Graph::IsLayered() const {
  const gfx::Paint none;
  return _painter || _shadow != none || (_fill != none && _stroke != none);
}

bool Graph::SetProperty(const Property& property) {
  const std::string_view key = property.name;
  if (key == "fill") {
    _fill = property.Paint();
  } else if (key == "stroke") {
    _stroke = property.Paint();
  } else if (key == "strokeWidth") {
    _strokeWidth = property.Number();
  } else if (key == "dash") {
    _dash = property.Pair();
  } else if (key == "shadow") {
    _shadow = property.Paint();
  } else if (key == "shadowDepth") {
    _shadowDepth = property.Number();
  } else if (key == "radius") {
    _radius = property.value == "full" ? std::numeric_limits<float>::max() : property.Number();
  } else if (key == "arc") {
    SetArc(property.Pair().x, property.Pair().y);
  } else if (key == "points") {
    // New points keep the kind of the old path: one that ended in CLOSE stays a polygon, and an
    // open or empty one becomes a polyline.
    const bool wasClosed = !_path.IsEmpty() && _path.Verbs().back() == gfx::Path::Verb::CLOSE;
    SetPath((wasClosed ? gfx::Path::Polygon : gfx::Path::Polyline)(property.Points()));
  } else {
    return Widget::SetProperty(property);
  }
  Invalidate();
  return true;
}

}  // namespace cabinet::tk
