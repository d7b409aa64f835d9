#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry/point.h"

namespace cabinet::gear {

enum class GearGearType {
  MOVABLE,
  /// Starts in the inventory, for the player to place.
  SOLUTION,
  FIXED,
  /// A driver.
  ACTIVABLE,
  MISSION_SPIN,
  MISSION_CW,
  MISSION_CCW,
  /// The player chooses its size, from a budget that all such gears share.
  FLEXIBLE,
  MISSION_SPEED,
};

/// Whether it is a goal, which must be made to turn.
constexpr bool IsMissionGear(GearGearType type) {
  using enum GearGearType;
  return type == MISSION_SPIN || type == MISSION_CW || type == MISSION_CCW || type == MISSION_SPEED;
}

struct GearGearData {
  /// The size number or, for a flexible gear, what it adds to the budget.
  int size = 0;
  GearGearType type{};
  /// Its speed at the start; clockwise is positive.
  double targetSpeed = 0;
  geo::Point position{};
};

struct GearLevelData {
  std::vector<GearGearData> lstGearData;
};

struct GearInventoryModel {
  int dataIndex = 0;
};

/// Gives nothing, after logging why, when the text is not a level.
std::optional<GearLevelData> ParseGearLevel(std::string_view text);

}  // namespace cabinet::gear
