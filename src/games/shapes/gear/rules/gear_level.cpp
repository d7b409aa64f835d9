/*
 * Parses the level text into gear data, checking sizes on the way so that those used as size
 * numbers fit the table of diameters.
 */
#include "games/shapes/gear/rules/gear_level.h"

#include "games/shapes/gear/rules/gear_define.h"
#include "platform/base/json.h"

namespace cabinet::gear {
namespace {

constexpr int LARGEST_BUDGET = 1000;

GearGearData ReadGear(const Json& json) {
  const Json& position = json["position"];
  const GearGearData gear{json.Get("size", 0),
                          json.Get("type", GearGearType::MOVABLE),
                          json.Get("targetSpeed", 0.0),
                          {position.Get("x", 0.0), position.Get("y", 0.0)}};
  const bool isBudget = gear.type == GearGearType::FLEXIBLE;
  // For a flexible gear this is a share of the budget, from 0 to 999; for the rest it is an index,
  // from 0 to 8.
  Require(gear.size >= 0 && gear.size < (isBudget ? LARGEST_BUDGET : GearDefine::GEAR_SIZE_COUNT),
          "no gear has the size {}", gear.size);
  return gear;
}

}  // namespace

std::optional<GearLevelData> ParseGearLevel(std::string_view text) {
  return ReadJson(text, "@GearManager bad level", [](const Json& json) {
    return GearLevelData{json["lstGearData"].AsList(ReadGear)};
  });
}

}  // namespace cabinet::gear
