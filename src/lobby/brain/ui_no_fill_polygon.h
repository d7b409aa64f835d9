#pragma once

#include <span>

#include "UI/Common/UINoFillPolygonBase.h"

namespace cabinet::UI::Common {

/// A polygon with a strong outline and a pale inside.
class UINoFillPolygon : public UINoFillPolygonBase {
 public:
  /// The corners run counter-clockwise, and are measured from the component's centre.
  void DrawPolygon(std::span<const Vec2> corners, Color color);
};

}  // namespace cabinet::UI::Common
