#pragma once

#include <functional>
#include <memory>

#include "platform/base/color.h"
#include "platform/gfx/path.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/sprite.h"
#include "platform/gfx/transform.h"

namespace cabinet::gfx {

/// How a path is stroked. Ends and corners are round.
struct Pen {
  Color color;
  float width = 1;
  /// The lengths of a dash and of the gap after it; solid when 0.
  Vec2 dash{};
};

/// Draws one frame onto a picture. Upright rectangles, circles and sprites land on whole pixels,
/// and are by far the cheapest things to draw.
class Canvas {
 public:
  /// The target must outlive the canvas.
  explicit Canvas(Picture& target);
  ~Canvas();

  /// Puts the transform, opacity and clip back as they were when it ends.
  class Scope {
   public:
    explicit Scope(Canvas& canvas);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Canvas& _canvas;
  };

  /// What is drawn afterwards goes through `transform` first.
  void Apply(const Transform& transform);
  /// Multiplies the opacity of each thing drawn afterwards.
  void Fade(float opacity);
  /// Limits drawing to the upright box around the rectangle.
  void Clip(const Rect& rect);

  const Transform& ToPixels() const;
  /// Whether any of the rectangle lies inside the clip.
  bool CanShow(const Rect& rect) const;

  /// Paints all that the clip leaves.
  void Fill(Color color);
  void FillRect(const Rect& rect, Color color, float radius = 0);
  /// The line lies inside the rectangle.
  void OutlineRect(const Rect& rect, Color color, float width, float radius = 0);
  void FillCircle(Vec2 center, float radius, Color color);
  void FillPath(const Path& path, Color color);
  void StrokePath(const Path& path, const Pen& pen);

  /// In the sprite's own units.
  void Draw(const Sprite& sprite, Color color = Color::WHITE);
  /// With the sprite's bounds stretched over `rect`.
  void Draw(const Sprite& sprite, const Rect& rect, Color color = Color::WHITE);
  void Draw(const Picture& picture, const Rect& rect);

  /// Fades what `draw` draws as one sheet, so that its parts do not show through each other.
  void DrawFaded(float opacity, const std::function<void()>& draw);
  /// Shows what `draw` draws only where `drawMask` draws or, when reversed, only where it does not.
  void DrawMasked(const std::function<void()>& drawMask, bool reversed,
                  const std::function<void()>& draw);

 private:
  class Painter;
  std::unique_ptr<Painter> _painter;
};

}  // namespace cabinet::gfx
