/*
 * Looks up a level's guide text in a fixed table by game and stage key, and names the one level
 * with a finger guide.
 */
#include "games/lines/oneline/rules/ol_guide_manager.h"

#include "i18n/game_text.h"
#include "progress/game_slt_info.h"

namespace cabinet::oneline {
namespace {

struct GuideTip {
  GameName game;
  std::string_view stageKey;
  GameText::Key text;
};

// Both game and key must match: "2_10" has a text in ONE_LINE but none in ONE_LINE_EXTEND. The
// texts are callables, so the wording is fetched at the lookup and not stored here.
constexpr GuideTip GUIDE_TIPS[] = {
    {GameName::ONE_LINE, "1_1", GameText::OL_GUIDE_1_1},
    {GameName::ONE_LINE, "1_10", GameText::OL_GUIDE_1_10},
    {GameName::ONE_LINE, "2_10", GameText::OL_GUIDE_2_10},
    {GameName::ONE_LINE_EXTEND, "2_26", GameText::OL_EXTEND_GUIDE_2_26},
    {GameName::ONE_LINE_EXTEND, "3_1", GameText::OL_EXTEND_GUIDE_3_51}};

}  // namespace

std::string OLGuideManager::GetStageKey(int level, int stage) const {
  return LevelKey(level, stage);
}

std::optional<std::string> OLGuideManager::GetGuideTip(GameName gameName, int level,
                                                       int stage) const {
  for (const GuideTip& tip : GUIDE_TIPS) {
    if (tip.game == gameName && tip.stageKey == GetStageKey(level, stage)) return tip.text();
  }
  return std::nullopt;
}

bool OLGuideManager::NeedsFingerGuide(GameName gameName, int level, int stage) const {
  // This level also has a text in the table, so it gets both.
  return gameName == GameName::ONE_LINE && level == 1 && stage == 1;
}

}  // namespace cabinet::oneline
