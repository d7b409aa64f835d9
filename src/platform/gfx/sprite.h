#pragma once

#include <cstdint>

#include "platform/base/color.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/transform.h"

namespace cabinet::gfx {

/// A drawing that is slow to render, so the canvas keeps its pixels for each size that it is
/// drawn at: vector art and laid-out text.
class Sprite {
 public:
  virtual ~Sprite() = default;

  /// What the drawing covers, in its own units.
  virtual Rect Bounds() const = 0;
  /// The same for as long as the drawing looks the same, and never another drawing's.
  virtual std::uint64_t Identity() const = 0;
  /// Draws onto a clear picture, through a map from its own units to pixels.
  virtual void Render(Picture& picture, const Transform& toPixels, Color color) const = 0;

 protected:
  static std::uint64_t NewIdentity();
};

}  // namespace cabinet::gfx
