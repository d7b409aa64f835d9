/*
 * Builds the gear board and works out which gears turn. `Init` makes the gears, which `_gears`
 * owns, and files pointers to them in lists by type. `RefreshLinkState` clears the links, then
 * walks out from the drivers, handing speed from gear to gear; a chain with a conflict is stopped
 * as a whole. `Init` does not do that walk, and `IsGameComplete` only reads the states that the
 * last one left.
 */
#include "games/shapes/gear/rules/gear_game_model.h"

#include <algorithm>
#include <functional>

#include "games/shapes/gear/rules/gear_define.h"
#include "progress/game_slt_info.h"

namespace cabinet::gear {
namespace {

using enum GearGearType;
using enum GearLinkState;

bool Holds(const GearGameModel::Gears& gears, const GearGearModel* gear) {
  return std::ranges::find(gears, gear) != gears.end();
}

bool IsTurningGoal(const GearGearModel* gear) {
  return IsMissionGear(gear->type) && gear->linkState == VALID_LINK;
}

/// Meshing gears turn opposite ways.
bool Jams(const GearGearModel& driving, const GearGearModel& driven, bool isInChain) {
  // A gear that is met again must already turn against the one driving it. In a ring of three, the
  // driver turns both others backwards, and these two then meet with speeds of the same sign. A
  // goal with a set direction is checked through its driver, which has to turn the other way.
  return (isInChain && driving.speed * driven.speed > 0) ||
         (driven.type == MISSION_CW && driving.speed > 0) ||
         (driven.type == MISSION_CCW && driving.speed < 0);
}

}  // namespace

float GearGearModel::Radius() const {
  // Size 2 gives (120 - 2) / 2 = 59. A size outside the table makes `at` throw.
  return (GearDefine::LST_GEAR_SIZE.at(size) - GearDefine::GEAR_PLAY) / 2;
}

bool IsValidLink(const GearGearModel& a, const GearGearModel& b) {
  // Two gears of radius 59 mesh while their centres are 104 to 118 apart; any closer, they
  // overlap.
  return !IsOverlap(a, b) && glm::distance(a.gearPos, b.gearPos) <= a.Radius() + b.Radius();
}

bool IsOverlap(const GearGearModel& a, const GearGearModel& b) {
  return glm::distance(a.gearPos, b.gearPos) < a.Radius() + b.Radius() - GearDefine::GEAR_SIDE_SIZE;
}

void GearGameModel::Init() {
  Clear();
  SetFlexibleCount(0);
  totalMissionCount = 0;
  for (const GearGearData& data : levelData.lstGearData) AddGear(data);

  std::ranges::stable_sort(lstInventory, std::greater(), &GearGearModel::size);
  std::ranges::stable_partition(lstOperableGear, [](auto* gear) { return gear->type == FLEXIBLE; });
  // Gives each driver a chain at its own index, which `RefreshLinkState` relies on.
  _lstLinkGear.resize(_lstActivableGear.size());
  currTipIndex = -1;
  isGuideLevel = std::ranges::count(GearDefine::LST_GUIDE_LEVEL, GameSltInfo::inst().Key()) > 0;
}

void GearGameModel::AddGear(const GearGearData& data) {
  // The gear has its own allocation, so this pointer stays good when `_gears` grows.
  auto* gear = _gears.emplace_back(std::make_unique<GearGearModel>()).get();
  gear->id = static_cast<int>(_gears.size()) - 1;
  gear->type = data.type;
  gear->initSize = data.size;
  // A flexible gear starts at the smallest size, as its `data.size` goes to the shared budget
  // instead: two with 3 and 4 make a budget of 7.
  gear->size = data.type == FLEXIBLE ? 0 : data.size;
  gear->linkState = data.type == ACTIVABLE ? VALID_LINK : NOT_LINK;
  gear->speed = gear->initSpeed = static_cast<float>(data.targetSpeed);
  gear->gearPos = gear->initGearPos = data.position;

  (data.type == SOLUTION ? lstInventory : lstPlacedGear).push_back(gear);
  if (data.type == FLEXIBLE) SetFlexibleCount(_flexibleCount + data.size);
  if (data.type == FLEXIBLE || data.type == SOLUTION) lstOperableGear.push_back(gear);
  if (data.type == ACTIVABLE) _lstActivableGear.push_back(gear);
  if (IsMissionGear(data.type)) ++totalMissionCount;
}

void GearGameModel::Dispose() {
  Clear();
  ModelBase::Dispose();
}

void GearGameModel::Clear() {
  for (Gears* list : {&lstPlacedGear, &lstInventory, &lstOperableGear, &_lstActivableGear}) {
    list->clear();
  }
  _lstLinkGear.clear();
  lstHelpPlacePos.clear();
  currPickUpGear = waitPickUpGear = nullptr;
  // Comes last, because the lists and pointers cleared above refer to these gears.
  _gears.clear();
}

void GearGameModel::SetFlexibleCount(int count) {
  _flexibleCount = count;
  SendEvent(GearGameEvent::FLEXIBLE_COUNT_UPDATE);
}

bool GearGameModel::RefreshLinkState() {
  // Has to be noted before the reset wipes the states, so that goals which were turning already do
  // not count as new.
  Gears turningBefore;
  std::ranges::copy_if(lstPlacedGear, std::back_inserter(turningBefore), IsTurningGoal);
  ResetLinkState();
  for (int i = 0; i < std::ssize(_lstActivableGear); ++i) {
    if (!ActivableSearched(i)) Drive(*_lstActivableGear[i], _lstLinkGear[i]);
  }
  UpdateLinkedMissionCount();
  return std::ranges::any_of(lstPlacedGear, [&](const GearGearModel* gear) {
    return IsTurningGoal(gear) && !Holds(turningBefore, gear);
  });
}

void GearGameModel::Drive(GearGearModel& driver, Gears& chain) {
  chain = {&driver};
  driver.linkState = VALID_LINK;
  driver.speed = driver.initSpeed;
  bool isJammed = false;
  // The chain is also the queue: gears added below are visited in their turn, until none brings in
  // a new neighbour.
  for (std::size_t next = 0; next < chain.size(); ++next) {
    const GearGearModel& driving = *chain[next];
    for (GearGearModel* driven : lstPlacedGear) {
      // This passes over `driving` itself too, since at distance 0 it counts as overlapping.
      if (!IsValidLink(driving, *driven)) continue;
      const bool isInChain = Holds(chain, driven);
      const bool isRival = driven->type == ACTIVABLE && driven != &driver;
      isJammed = isJammed || isRival || Jams(driving, *driven, isInChain);
      if (isInChain) continue;
      chain.push_back(driven);
      driven->linkState = VALID_LINK;
      // Keeps the speed at the rims equal: a gear of radius 59 at speed 50 turns one of radius
      // 32.6 at about -90.5.
      driven->speed = -driving.speed * driving.Radius() / driven->Radius();
    }
  }
  // The walk goes on after a jam is found, so that the whole chain is known here and can be
  // stopped.
  if (!isJammed) return;
  for (GearGearModel* gear : chain) {
    gear->linkState = INVALID_LINK;
    gear->speed = 0;
  }
}

void GearGameModel::ResetLinkState() {
  const auto unlink = [](GearGearModel* gear, float speed) {
    gear->linkState = NOT_LINK;
    gear->speed = speed;
  };
  for (GearGearModel* gear : lstPlacedGear) unlink(gear, gear->initSpeed);
  for (GearGearModel* gear : lstInventory) unlink(gear, 0);
  if (currPickUpGear) unlink(currPickUpGear, 0);
}

bool GearGameModel::ActivableSearched(int activableIndex) const {
  return std::any_of(_lstLinkGear.begin(), _lstLinkGear.begin() + activableIndex,
                     [&](auto& chain) { return Holds(chain, _lstActivableGear[activableIndex]); });
}

void GearGameModel::UpdateLinkedMissionCount() {
  linkedMissionCount = 0;
  for (const Gears& chain : _lstLinkGear) {
    linkedMissionCount +=
        static_cast<int>(std::ranges::count_if(chain, IsMissionGear, &GearGearModel::type));
  }
  SendEvent(GearGameEvent::LINKED_MISSION_COUNT_UPDATE);
}

bool GearGameModel::IsGameComplete() const {
  return std::ranges::all_of(lstPlacedGear, [](const GearGearModel* gear) {
    return !IsMissionGear(gear->type) || gear->linkState == VALID_LINK;
  });
}

}  // namespace cabinet::gear
