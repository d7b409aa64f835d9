#pragma once

#include <span>

#include "platform/gfx/palette.h"
#include "platform/gfx/path.h"
#include "platform/toolkit/widget.h"

namespace cabinet::tk {

/// A filled and outlined shape: a rectangle until told otherwise. Rectangles, ellipses and arcs
/// follow the widget's size; paths are in its own units. Touches and masks follow the shape.
class Graph : public Widget {
 public:
  /// A radius of half the shorter side or more gives a pill.
  void DrawRect(gfx::Paint fill, float radius = 0);
  void DrawEllipse(gfx::Paint fill);
  /// It may be concave.
  void DrawPolygon(std::span<const Vec2> points, gfx::Paint fill);
  /// With round ends and corners.
  void DrawLine(std::span<const Vec2> points, gfx::Paint color, float width);
  /// Keeps the fill and the stroke.
  void SetPath(gfx::Path path);
  /// Makes it a stroked part of the ellipse in its box. Degrees, clockwise from the top.
  void SetArc(float from, float sweep);
  bool IsArc() const { return _shape == Shape::ARC; }
  /// Draws nothing until it is given a shape again.
  void Clear() { SetPath({}); }

  const gfx::Paint& Fill() const { return _fill; }
  void SetFill(gfx::Paint fill);
  void SetStroke(gfx::Paint color, float width);
  /// Sets the fill or, for a shape that has a stroke and no fill, the stroke.
  void SetColor(gfx::Paint color);

  /// Has code draw, in the graph's own units, over its shape. Set it again when the drawing would
  /// come out differently; a change of theme repaints by itself.
  void SetPainter(Delegate<void(gfx::Canvas&)> painter);

  bool Contains(Vec2 point) const override;
  bool SetProperty(const Property& property) override;

 protected:
  void OnDraw(gfx::Canvas& canvas) override;
  bool OnHides(const Rect& rect) const override;
  bool IsLayered() const override;

 private:
  enum class Shape { RECT, ELLIPSE, ARC, PATH };

  gfx::Path Outline() const;
  /// Whether it is a rectangle or a circle, which the canvas draws fastest.
  bool IsBox() const;
  float BoxRadius() const;

  Shape _shape = Shape::RECT;
  gfx::Path _path;
  gfx::Paint _fill, _stroke, _shadow;
  float _strokeWidth = 4, _radius = 0, _shadowDepth = 6, _arcFrom = 0, _arcSweep = 360;
  Vec2 _dash{};
  Delegate<void(gfx::Canvas&)> _painter;
};

}  // namespace cabinet::tk
