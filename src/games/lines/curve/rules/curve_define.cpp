/*
 * Matches the whole level key, so "4_1" has a tip while "4_10" gets an empty string.
 */
#include "games/lines/curve/rules/curve_define.h"

#include "i18n/game_text.h"

namespace cabinet::curve {

std::string OneLineCurveDefine::GetGuideTip(std::string_view levelKey) {
  if (levelKey == "2_36") return GameText::OL_GUIDE_2_10();
  if (levelKey == "4_1") return GameText::OL_GUIDE_1_10();
  return {};
}

}  // namespace cabinet::curve
