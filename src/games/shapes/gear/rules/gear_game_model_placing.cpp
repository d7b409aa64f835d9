// Where the held gear may be put down.

#include <algorithm>
#include <optional>

#include "games/shapes/gear/rules/gear_define.h"
#include "games/shapes/gear/rules/gear_game_model.h"
#include "platform/base/log.h"
#include "platform/geometry/circle.h"

namespace cabinet::gear {
namespace {

// How deep the teeth of a placed gear go into its neighbour's: by choice, and at the most.
constexpr float LOOSE = 2;
// Comes to 12, which stays 2 short of the depth at which `IsOverlap` begins.
constexpr float TIGHT = GearDefine::GEAR_SIDE_SIZE - LOOSE;

GearGearModel MovedTo(GearGearModel gear, Vec2 position) {
  gear.gearPos = position;
  return gear;
}

/// Where the gear meshes with the other, straight towards it or away from it.
std::optional<Vec2> PlaceBeside(const GearGearModel& gear, const GearGearModel& other) {
  const Vec2 away = gear.gearPos - other.gearPos;
  // With equal centres there is no direction to move in, and normalising a zero vector would
  // divide by zero.
  if (glm::length(away) > 0) {
    return other.gearPos + glm::normalize(away) * (gear.Radius() + other.Radius() - LOOSE);
  }
  Log::Warning("@GearGameModel gears {} and {} have the same centre", gear.id, other.id);
  return std::nullopt;
}

/// Of the two places where the gear meshes that deep with both others, the one nearer to it.
std::optional<Vec2> PlaceBetween(const GearGearModel& gear, const GearGearModel& a,
                                 const GearGearModel& b, float depth) {
  // A centre on this circle meshes `depth` deep with `other`: radii of 59 and 59 at depth 2 give
  // 116.
  const auto orbit = [&](const GearGearModel& other) {
    return geo::Circle{other.gearPos, gear.Radius() + other.Radius() - depth};
  };
  const std::vector<geo::Point> places = geo::Intersect(orbit(a), orbit(b));
  if (places.size() != 2) return std::nullopt;
  return std::ranges::min(places, {},
                          [&](geo::Point p) { return geo::DistanceSquared(p, gear.gearPos); });
}

}  // namespace

GearGameModel::Gears GearGameModel::GetOverlapGears(const GearGearModel& gear) const {
  Gears overlapped;
  for (GearGearModel* other : lstPlacedGear) {
    // Compares ids, not addresses, because callers also pass copies from `MovedTo`, which keep the
    // id of the real gear.
    if (other->id != gear.id && IsOverlap(gear, *other)) overlapped.push_back(other);
  }
  return overlapped;
}

bool GearGameModel::IsOverlapWithOtherGears(const GearGearModel& gear) const {
  return !GetOverlapGears(gear).empty();
}

void GearGameModel::RefreshCanPlacePickUpGear() {
  if (!currPickUpGear) return;
  GearGearModel& held = *currPickUpGear;
  lstHelpPlacePos.clear();
  for (GearGearModel* gear : lstPlacedGear) gear->canLink = false;
  held.canLink = canPlacePickUpGear = MakeRoom(held);
  if (!canPlacePickUpGear) return;

  // Links are judged where the gear would end up: at the offered place if there is one, otherwise
  // where it is held.
  const GearGearModel placed = lstHelpPlacePos.empty() ? held : MovedTo(held, lstHelpPlacePos[0]);
  bool meshes = false;
  for (GearGearModel* other : lstPlacedGear) {
    if (other != &held && IsValidLink(placed, *other)) other->canLink = meshes = true;
  }
  // Only a gear that touches nothing is drawn to a neighbour, so at most one place is ever
  // offered.
  if (!meshes && lstHelpPlacePos.empty()) OfferNearest(held);
}

// With no overlap the gear may stay where it is, and no place is offered. With one, it backs
// straight off, and if that runs into a single other gear, it is fitted between the two. Three or
// more overlaps are refused.
bool GearGameModel::MakeRoom(const GearGearModel& gear) {
  const Gears overlapped = GetOverlapGears(gear);
  if (overlapped.size() == 2) return OfferBetween(gear, *overlapped[0], *overlapped[1]);
  if (overlapped.size() != 1) return overlapped.empty();

  const auto place = PlaceBeside(gear, *overlapped[0]);
  if (!place) return false;
  const Gears inTheWay = GetOverlapGears(MovedTo(gear, *place));
  if (inTheWay.size() == 1) return OfferBetween(gear, *overlapped[0], *inTheWay[0]);
  if (inTheWay.empty()) lstHelpPlacePos.push_back(*place);
  return inTheWay.empty();
}

bool GearGameModel::OfferBetween(const GearGearModel& gear, const GearGearModel& a,
                                 const GearGearModel& b) {
  auto place = PlaceBetween(gear, a, b, LOOSE);
  if (!place) return true;
  if (const GearGearModel loose = MovedTo(gear, *place); IsOverlapWithOtherGears(loose)) {
    // Each centre comes 10 nearer than in the loose fit, which can clear a third gear. Starting
    // from `loose` picks the crossing nearest to the place just tried.
    place = PlaceBetween(loose, a, b, TIGHT);
    if (!place || IsOverlapWithOtherGears(MovedTo(gear, *place))) return false;
  }
  lstHelpPlacePos.push_back(*place);
  return true;
}

void GearGameModel::OfferNearest(const GearGearModel& gear) {
  const auto gap = [&](const GearGearModel* other) {
    return glm::distance(gear.gearPos, other->gearPos) - gear.Radius() - other->Radius();
  };
  // A copy, because the held gear may be among the placed ones and must not be measured against
  // itself. It is removed by address, so `gear` has to be the model's own object.
  Gears others = lstPlacedGear;
  std::erase(others, &gear);
  const auto nearest = std::ranges::min_element(others, {}, gap);
  // The gap runs from rim to rim: centres 130 apart with radii of 59 leave 12, which is within the
  // limit of 20. The first test also covers a board with no other gear.
  if (nearest == others.end() || gap(*nearest) > GearDefine::HELP_PLACE_DISTANCE) return;
  if (const auto place = PlaceBeside(gear, **nearest)) {
    lstHelpPlacePos.push_back(*place);
    (*nearest)->canLink = true;
  }
}

}  // namespace cabinet::gear
