/*
 * Draws one polygon in the given colour and a second, offset by the outline width, as its mask.
 */
#include "lobby/brain/ui_no_fill_polygon.h"

#include "platform/geometry/polygon.h"

namespace cabinet::UI::Common {
namespace {

constexpr double OUTLINE_WIDTH = 3;

std::vector<Vec2> Clockwise(const geo::Polygon& polygon) {
  return {polygon.vertices.rbegin(), polygon.vertices.rend()};
}

}  // namespace

void UINoFillPolygon::DrawPolygon(std::span<const Vec2> corners, Color color) {
  // Moves the origin from the centre to the corner: in a component 400 wide, x = 0 becomes 200.
  const auto polygon = geo::Polygon{{corners.begin(), corners.end()}}.Translated(Size() / 2.f);
  graphPolygon->DrawPolygon(Clockwise(polygon), color);
  graphMask->DrawPolygon(Clockwise(polygon.OffsetCorners(OUTLINE_WIDTH)), graphMask->Fill());
}

}  // namespace cabinet::UI::Common
