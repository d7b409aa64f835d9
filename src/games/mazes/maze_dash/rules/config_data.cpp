/*
 * Holds the built-in configuration and converts configurations to and from JSON. The Read helpers
 * and Write helpers come in pairs that use the same keys, and FromJson and ToJson combine them, so
 * a field added to one side must be added to the other. The readers fill their structs by
 * position, which ties the order of the values to the order of the members. FindEffect and
 * IsPermanent draw conclusions about a kind from its list of effects.
 */
#include "games/mazes/maze_dash/rules/config_data.h"

#include "games/mazes/maze_dash/rules/nested_json.h"

namespace cabinet::maze_dash {
namespace {

// The object is read as a plain number and not as an enum, because it may combine flags: SELF |
// RELATED_ITEM is 6.
MazeDashItemEffectData ReadEffect(const Json& json) {
  return {json.Get<MazeDashItemEffect>("itemEffect"),
          json.Get<MazeDashItemTriggerCondition>("itemTriggerCondition"),
          json.Get<std::uint32_t>("itemEffectObject")};
}

Json WriteEffect(const MazeDashItemEffectData& effect) {
  return Json::Object({{"itemEffect", effect.itemEffect},
                       {"itemTriggerCondition", effect.itemTriggerCondition},
                       {"itemEffectObject", effect.itemEffectObject}});
}

// The transition, effect and sound fields have a fallback, while the id, the name and the list of
// effects are read without one.
MazeDashItemData ReadKind(const Json& json) {
  return {json.Get<std::uint32_t>("itemId"),
          json.Get<std::string>("itemName"),
          json.Get<std::string>("idleTransition", ""),
          json.Get<std::string>("disappearEffect", ""),
          json.Get("disappearEffectType", EffectType::None),
          json.Get<std::string>("disappearSound", ""),
          json["lstItemEffectData"].AsList(ReadEffect)};
}

Json WriteKind(const MazeDashItemData& kind) {
  return Json::Object(
      {{"itemId", kind.itemId},
       {"itemName", kind.itemName},
       {"idleTransition", kind.idleTransition},
       {"disappearEffect", kind.disappearEffect},
       {"disappearEffectType", kind.disappearEffectType},
       {"disappearSound", kind.disappearSound},
       {"lstItemEffectData", nested::WriteList(kind.lstItemEffectData, WriteEffect)}});
}

std::vector<MazeDashGuideData> ReadGuide(const Json& json) {
  return json.AsList([](const Json& step) {
    return MazeDashGuideData{step.Get<int>("guideTextId"), step.Get<int>("guideTransitionId")};
  });
}

Json WriteGuide(const std::vector<MazeDashGuideData>& steps) {
  return nested::WriteList(steps, [](const MazeDashGuideData& step) {
    return Json::Object(
        {{"guideTextId", step.guideTextId}, {"guideTransitionId", step.guideTransitionId}});
  });
}

}  // namespace

// Position 0 is a valid result, so callers must test the optional itself and not the number in it.
std::optional<std::size_t> MazeDashItemData::FindEffect(MazeDashItemEffect effect) const {
  const auto found =
      std::ranges::find(lstItemEffectData, effect, &MazeDashItemEffectData::itemEffect);
  if (found == lstItemEffectData.end()) return std::nullopt;
  return found - lstItemEffectData.begin();
}

// NORMAL_WALL has only a STOP, and is permanent. BREAKABLE_WALL and LOCK stop snakes too, but have
// a DISAPPEAR that acts on SELF; TRANSFER has no STOP at all. So none of these three is.
bool MazeDashItemData::IsPermanent() const {
  return FindEffect(MazeDashItemEffect::STOP) &&
         std::ranges::none_of(lstItemEffectData, &MazeDashItemEffectData::RemovesSelf);
}

// Each effect below says what happens, when, and to what; kinds that behave alike in one respect
// share the same effect. In the guides, level "1_2" has three steps that all show text 2, with the
// hands "tGuide0", "tGuide3" and "tGuide2".
MazeDashConfigData MazeDashConfigData::Standard() {
  using Effect = MazeDashItemEffect;
  using enum MazeDashItemTriggerCondition;
  using enum EffectType;
  const MazeDashItemEffectData stop{Effect::STOP, COLLISION, PLAYER};
  const MazeDashItemEffectData shatter{Effect::DISAPPEAR, COLLISION, SELF};
  const MazeDashItemEffectData turn{Effect::CHANGE_DIRECTION, THROUGH, PLAYER};
  const MazeDashItemEffectData useUp{Effect::DISAPPEAR, THROUGH, SELF};
  const MazeDashItemEffectData carry{Effect::TRANSFER, THROUGH, PLAYER};
  // With both flags set, using the item takes away its related item as well as itself.
  const MazeDashItemEffectData useUpPair{Effect::DISAPPEAR, THROUGH, SELF | RELATED_ITEM};
  // This waits for the related items to go and not for a snake, so it depends on the relations
  // recorded in the level.
  const MazeDashItemEffectData unlock{Effect::DISAPPEAR, RELATED_ITEM_ALL_DISAPPEAR, SELF};
  // clang-format off
  const MazeDashItemData kinds[] = {
      {NORMAL_WALL, "NORMAL_WALL", "", "", None, "", {stop}},
      {BREAKABLE_WALL, "BREAKABLE_WALL", "", "baoz", Partical, "breakable_wall_disappear", {stop, shatter}},
      {DIRECTION, "DIRECTION", "jiantou", "", UITransition, "direction_disappear", {stop, turn, useUp}},
      {TRANSFER, "TRANSFER", "chuansongmen", "", UITransition, "transfer_disappear", {carry, useUpPair}},
      {KEY, "KEY", "yaoshi", "yaoshi_xiaoshi", UITransition, "key_disappear", {useUp}},
      {LOCK, "LOCK", "suo", "lock_baoza", UITransition, "lock_disappear", {stop, unlock}}};
  // clang-format on

  MazeDashConfigData config{.decorationTypeCount = 5,
                            .colorCount = 5,
                            .moveTime = 0.1,
                            .tipStep = 2,
                            .dicGuide = {{"1_1", {{1, 0}}}, {"1_2", {{2, 0}, {2, 3}, {2, 2}}}},
                            .firstEnterRewardTip = "1_6"};
  // The initialiser above leaves the kinds out. They are entered here under their own ids, so that
  // key and `itemId` agree.
  for (const MazeDashItemData& kind : kinds) config.dicItemData.Set(kind.itemId, kind);
  return config;
}

std::optional<MazeDashConfigData> MazeDashConfigData::FromJson(std::string_view text) {
  return ReadJson(text, "@MazeDashConfigData bad configuration", [](const Json& json) {
    MazeDashConfigData config{json.Get("decorationTypeCount", 0),
                              nested::ReadMap<std::uint32_t>(json, "dicItemData", ReadKind),
                              json.Get<int>("colorCount"),
                              json.Get<double>("moveTime"),
                              json.Get<int>("tipStep"),
                              nested::ReadMap<std::string>(json, "dicGuide", ReadGuide),
                              json.Get<std::string>("firstEnterRewardTip", "")};
    // Zero is refused as well as negative numbers; a `colorCount` of 0, for one, would leave the
    // editor's colour palette empty. `decorationTypeCount` is not checked, and falls back to 0.
    Require(config.colorCount > 0 && config.moveTime > 0 && config.tipStep > 0,
            "\"colorCount\", \"moveTime\" and \"tipStep\" must be above 0");
    return config;
  });
}

// Fields that have a fallback in FromJson are written out even when they are equal to it, so the
// text shows the whole configuration.
std::string MazeDashConfigData::ToJson() const {
  return Json::Object({{"decorationTypeCount", decorationTypeCount},
                       {"dicItemData", nested::WriteMap(dicItemData, WriteKind)},
                       {"colorCount", colorCount},
                       {"moveTime", moveTime},
                       {"tipStep", tipStep},
                       {"dicGuide", nested::WriteMap(dicGuide, WriteGuide)},
                       {"firstEnterRewardTip", firstEnterRewardTip}})
      .Dump(2);
}

}  // namespace cabinet::maze_dash
