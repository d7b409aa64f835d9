#pragma once

#include <array>
#include <vector>

#include "lobby/brain/brain_model.h"
#include "platform/base/vector.h"

namespace cabinet {

/// What the radar chart draws, measured from its centre with y running down.
struct RadarShape {
  static constexpr float RADIUS = 175;
  /// Counter-clockwise from the top, which is not the order of the attribute list.
  static constexpr std::array AXES{BrainType::LOGIC, BrainType::CREATIVE, BrainType::DIGITAL,
                                   BrainType::IMAGINATION, BrainType::ANALYSIS};

  /// Clockwise from the right.
  static constexpr float AxisDegrees(int axis) { return -90.f - 360.f / AXES.size() * axis; }

  /// A value equal to `limit` lies on the rim.
  RadarShape(const BrainValues& values, int limit);

  /// The corners of the area, counter-clockwise. Empty when the values span none.
  std::vector<Vec2> outline;
  /// An attribute between two that are 0 spans no area, and shows as a spoke of this length along
  /// its axis. 0 for the others.
  std::array<float, AXES.size()> spokes{};
};

}  // namespace cabinet
