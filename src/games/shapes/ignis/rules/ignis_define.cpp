/*
 * Finds the hint for a stage by its level key, such as `1_1`.
 */
#include "games/shapes/ignis/rules/ignis_define.h"

#include "i18n/game_text.h"
#include "platform/base/ordered_map.h"
#include "progress/game_slt_info.h"

namespace cabinet::ignis {

std::string IgnisDefine::GetGuideTip(GameMode gameMode, int gameLevel) {
  using namespace GameText;
  const OrderedMap<std::string_view, Key> tips{{"1_1", IGNIS_1}, {"2_34", IGNIS_2},
                                               {"3_1", IGNIS_3}, {"3_3", IGNIS_4},
                                               {"1_2", IGNIS_5}, {"1_3", IGNIS_6}};
  const Key* tip = tips.Find(LevelKey(gameMode, gameLevel));
  // The table holds callables, not strings, so only the text that was found is fetched, at the
  // time of the call.
  return tip ? (*tip)() : "";
}

}  // namespace cabinet::ignis
