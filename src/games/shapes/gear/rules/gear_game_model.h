#pragma once

#include <memory>
#include <vector>

#include "core/model_base.h"
#include "games/shapes/gear/rules/gear_level.h"
#include "platform/base/singleton.h"
#include "platform/base/vector.h"

namespace cabinet::gear {

enum class GearLinkState {
  NOT_LINK,
  /// Driven, and turning.
  VALID_LINK,
  /// In a jammed chain.
  INVALID_LINK,
};

enum class GearGameEvent { FLEXIBLE_COUNT_UPDATE, LINKED_MISSION_COUNT_UPDATE };

/// One gear in play.
struct GearGearModel {
  float Radius() const;

  /// Its place in the level's list.
  int id = 0;
  int initSize = 0, size = 0;
  GearGearType type{};
  GearLinkState linkState{};
  /// Whether it would mesh with the gear being held.
  bool canLink = false;
  float initSpeed = 0, speed = 0;
  Vec2 initGearPos{}, gearPos{};
};

/// Whether their teeth mesh.
bool IsValidLink(const GearGearModel& a, const GearGearModel& b);
/// Whether they lie too close to mesh.
bool IsOverlap(const GearGearModel& a, const GearGearModel& b);

/// The board of the gear puzzle. Its lists point at gears that it owns, from `Init` to `Dispose`.
class GearGameModel : public ModelBase, public Singleton<GearGameModel> {
 public:
  using Gears = std::vector<GearGearModel*>;

  /// Builds the board from `levelData`.
  void Init();
  void Dispose() override;

  /// The placed gears, other than this one, that it overlaps.
  Gears GetOverlapGears(const GearGearModel& gear) const;
  bool IsOverlapWithOtherGears(const GearGearModel& gear) const;
  /// Works out `lstHelpPlacePos`, `canPlacePickUpGear` and every `canLink` for the held gear.
  void RefreshCanPlacePickUpGear();

  /// Passes the drive on from each driver. Gives whether a goal has just started to turn.
  bool RefreshLinkState();
  void ResetLinkState();
  /// Whether that driver lies in the chain of an earlier one.
  bool ActivableSearched(int activableIndex) const;
  void UpdateLinkedMissionCount();
  bool IsGameComplete() const;

  /// What is left of the flexible gears' budget.
  int flexibleCount() const { return _flexibleCount; }
  void SetFlexibleCount(int count);

  GearLevelData levelData;
  Gears lstPlacedGear;
  /// Largest first.
  Gears lstInventory;
  /// Those that the player may move, the flexible ones first.
  Gears lstOperableGear;
  GearGearModel* currPickUpGear = nullptr;
  GearGearModel* waitPickUpGear = nullptr;
  /// The places that the held gear is offered.
  std::vector<Vec2> lstHelpPlacePos;
  bool canPlacePickUpGear = false;
  /// −1 for none.
  int currTipIndex = -1;
  bool isGuideLevel = false;
  int totalMissionCount = 0, linkedMissionCount = 0;

 private:
  void Clear();
  void AddGear(const GearGearData& data);
  void Drive(GearGearModel& driver, Gears& chain);
  /// These offer the gear a place where there is one, and give false when it cannot be put down.
  bool MakeRoom(const GearGearModel& gear);
  bool OfferBetween(const GearGearModel& gear, const GearGearModel& a, const GearGearModel& b);
  void OfferNearest(const GearGearModel& gear);

  std::vector<std::unique_ptr<GearGearModel>> _gears;
  Gears _lstActivableGear;
  /// For each driver, the gears that it reaches.
  std::vector<Gears> _lstLinkGear;
  int _flexibleCount = 0;
};

}  // namespace cabinet::gear
