#pragma once

// The few operations that make up most of a frame, done straight on the pixels: several times
// faster than through a general rasteriser. Only this folder includes it.

#include "platform/gfx/picture.h"
#include "platform/gfx/transform.h"

namespace cabinet::gfx {

/// A rectangle of whole pixels, which holds `min` but not `max`.
struct PixelBox {
  IVec2 min{}, max{};

  /// The least box that holds the rectangle.
  static PixelBox Around(const Rect& rect);
  /// The box nearest to the rectangle. Rectangles that share an edge give boxes that do.
  static PixelBox Nearest(const Rect& rect);

  IVec2 Size() const { return max - min; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  PixelBox operator&(const PixelBox& b) const {
    return {glm::max(min, b.min), glm::min(max, b.max)};
  }
  PixelBox operator|(const PixelBox& b) const {
    if (IsEmpty() || b.IsEmpty()) return IsEmpty() ? b : *this;
    return {glm::min(min, b.min), glm::max(max, b.max)};
  }
  bool operator==(const PixelBox&) const = default;
};

// Every `area` below lies inside the pictures that it is used on.

void Clear(Picture& picture, PixelBox area);

/// Multiplies every pixel by the colour.
void Tint(Picture& picture, Color color);

/// Paints what `area` shows of a box with smooth round corners: all of it for a `border` of 0,
/// else that much inside its edge.
void PaintRoundedBox(Picture& target, PixelBox area, PixelBox box, float radius, float border,
                     Color color);

/// Lays `source`, with its corner at `at`, over the target.
void Blend(Picture& target, PixelBox area, const Picture& source, IVec2 at, float opacity);

/// The same for a source that is turned or stretched, which it samples bilinearly.
void BlendTransformed(Picture& target, PixelBox area, const Picture& source,
                      const Transform& toSource, float opacity);

/// Keeps of the picture only what the mask covers or, when reversed, does not cover.
void ApplyMask(Picture& picture, PixelBox area, const Picture& mask, bool reversed);

}  // namespace cabinet::gfx
