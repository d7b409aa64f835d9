/*
 * Turns attribute values into corners and spokes for the chart, scaling each value against the
 * limit and then dropping corners that add no area.
 */
#include "lobby/brain/radar_shape.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace cabinet {
namespace {

/// Drops each corner that has, with its two neighbours, at least two at the centre.
void RemoveDegenerateCorners(std::vector<Vec2>& corners) {
  // Runs backwards so that erasing skips no corner. Two neighbouring values with three zeros
  // shrink to a triangle of both corners and the centre.
  for (std::size_t k = corners.size(); k-- > 0;) {
    const auto isAtCentre = [&](std::size_t i) { return corners[i % corners.size()] == Vec2(); };
    if (isAtCentre(k + corners.size() - 1) + isAtCentre(k) + isAtCentre(k + 1) >= 2) {
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
}

}  // namespace

RadarShape::RadarShape(const BrainValues& values, int limit) {
  constexpr int COUNT = AXES.size();
  // Adding COUNT lets axis -1 wrap round to the last one.
  const auto valueOn = [&](int axis) { return values.at(AXES[(axis + COUNT) % COUNT]); };
  for (int axis = 0; axis < COUNT; ++axis) {
    // With a limit of 20, a value of 10 gives 87.5, half the radius.
    const float length = limit > 0 ? valueOn(axis) * RADIUS / limit : 0;
    const float angle = glm::radians(AxisDegrees(axis));
    outline.push_back(length * Vec2(std::cos(angle), std::sin(angle)));
    if (valueOn(axis - 1) == 0 && valueOn(axis + 1) == 0) spokes[axis] = length;
  }
  RemoveDegenerateCorners(outline);
  if (outline.size() < 3) outline.clear();
}

}  // namespace cabinet
