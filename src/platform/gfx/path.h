#pragma once

#include <span>
#include <vector>

#include "platform/base/vector.h"

namespace cabinet::gfx {

/// An outline of straight and cubic pieces, to be filled or stroked.
class Path {
 public:
  enum class Verb { MOVE, LINE, CUBIC, CLOSE };

  static Path RoundedRect(const Rect& rect, float radius);
  static Path Ellipse(const Rect& rect);
  /// Part of the ellipse in `rect`. Angles are degrees, clockwise from the top.
  static Path Arc(const Rect& rect, float from, float sweep);
  static Path Polyline(std::span<const Vec2> points);
  static Path Polygon(std::span<const Vec2> points);

  Path& MoveTo(Vec2 point);
  /// Begins the path when it is empty.
  Path& LineTo(Vec2 point);
  Path& CubicTo(Vec2 control1, Vec2 control2, Vec2 end);
  /// A line to the start of the arc, then the arc.
  Path& ArcTo(const Rect& rect, float from, float sweep);
  Path& Close();
  /// Adds another outline. One that runs the other way round cuts a hole.
  Path& Append(const Path& other);

  bool IsEmpty() const { return _verbs.empty(); }
  /// A box that holds the whole outline.
  Rect Bounds() const;
  /// Whether filling the outline would cover the point.
  bool Contains(Vec2 point) const;

  const std::vector<Verb>& Verbs() const { return _verbs; }
  /// One for each move and line, three for each cubic.
  const std::vector<Vec2>& Points() const { return _points; }

 private:
  std::vector<Verb> _verbs;
  std::vector<Vec2> _points;
};

}  // namespace cabinet::gfx
