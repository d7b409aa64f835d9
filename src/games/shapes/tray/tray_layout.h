#pragma once

#include <span>
#include <vector>

#include "platform/base/vector.h"

namespace cabinet::tray {

struct TrayLayout {
  /// How much the pieces can be magnified and stay clear of each other. Below 1, they do not fit.
  float zoom = 0;
  /// For each piece, its share of the area. There are no gaps between them.
  std::vector<Rect> slots;
};

/// Shares the area out among pieces of these sizes, of which there must be some, so that they can
/// be shown as large as possible. Up to `oneRowLimit` pieces stand in one row. More get several,
/// with pieces of like height together. Within a row they keep their order.
TrayLayout ArrangeSlots(std::span<const Vec2> sizes, Vec2 area, int oneRowLimit);

}  // namespace cabinet::tray
