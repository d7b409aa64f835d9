#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"

namespace cabinet::maze_dash {

enum class MazeDashItemEffect { NONE, STOP, DISAPPEAR, CHANGE_DIRECTION, TRANSFER };

enum class MazeDashItemTriggerCondition {
  NONE,
  /// A snake is about to enter the cell.
  COLLISION,
  /// A snake's head stands on the cell.
  THROUGH,
  RELATED_ITEM_ALL_DISAPPEAR,
};

/// Flags: what an effect acts on.
enum MazeDashItemEffectObject : std::uint32_t { PLAYER = 1, SELF = 2, RELATED_ITEM = 4 };

/// How an item's disappearance is shown: by a transition of its component, or by an effect object.
enum class EffectType { None, UITransition, Partical };

struct MazeDashItemEffectData {
  MazeDashItemEffect itemEffect = MazeDashItemEffect::NONE;
  MazeDashItemTriggerCondition itemTriggerCondition = MazeDashItemTriggerCondition::NONE;
  std::uint32_t itemEffectObject = 0;

  bool RemovesSelf() const {
    return itemEffect == MazeDashItemEffect::DISAPPEAR && (itemEffectObject & SELF);
  }
  bool operator==(const MazeDashItemEffectData&) const = default;
};

/// One kind of item. An empty name of a transition, effect or sound stands for none.
struct MazeDashItemData {
  std::uint32_t itemId = 0;
  /// Also the page of the item's component.
  std::string itemName;
  std::string idleTransition;
  std::string disappearEffect;
  EffectType disappearEffectType = EffectType::None;
  std::string disappearSound;
  std::vector<MazeDashItemEffectData> lstItemEffectData;

  /// The place in `lstItemEffectData` of the first effect of that sort.
  std::optional<std::size_t> FindEffect(MazeDashItemEffect effect) const;
  /// Whether it stops snakes and never goes away, so that its cell cannot be filled.
  bool IsPermanent() const;
  bool operator==(const MazeDashItemData&) const = default;
};

/// One tutorial step.
struct MazeDashGuideData {
  int guideTextId = 0;
  /// The N of the hand's transition "tGuideN", or −1 for no hand.
  int guideTransitionId = 0;

  bool operator==(const MazeDashGuideData&) const = default;
};

/// The ids that the standard configuration gives its kinds.
enum StandardItem : std::uint32_t {
  NORMAL_WALL = 1,
  BREAKABLE_WALL,
  DIRECTION,
  TRANSFER,
  KEY,
  LOCK
};

/// The item kinds, timings and tutorials that all levels share.
struct MazeDashConfigData {
  int decorationTypeCount = 0;
  OrderedMap<std::uint32_t, MazeDashItemData> dicItemData;
  int colorCount = 0;
  /// The seconds that a swipe's movement takes, whatever its length.
  double moveTime = 0;
  /// How many swipes of the answer one hint plays.
  int tipStep = 0;
  /// By "{mode}_{level}".
  OrderedMap<std::string, std::vector<MazeDashGuideData>> dicGuide;
  std::string firstEnterRewardTip;

  static MazeDashConfigData Standard();
  /// Gives nothing, after logging why, when the text is not a usable configuration.
  static std::optional<MazeDashConfigData> FromJson(std::string_view text);
  std::string ToJson() const;

  bool operator==(const MazeDashConfigData&) const = default;
};

}  // namespace cabinet::maze_dash
