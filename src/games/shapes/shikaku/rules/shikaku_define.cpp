/*
 * Looks up a stage's tip in a small table from stage number to text, for the easy mode alone.
 */
#include "games/shapes/shikaku/rules/shikaku_define.h"

#include "i18n/game_text.h"
#include "platform/base/ordered_map.h"

namespace cabinet::shikaku {

std::string ShikakuDefine::GetTipText(GameMode gameMode, int gameLevel) {
  using namespace GameText;
  const OrderedMap<int, Key> tips{{1, SHIKAKU_1}, {2, SHIKAKU_2},  {3, SHIKAKU_3},
                                  {5, SHIKAKU_4}, {10, SHIKAKU_5}, {11, SHIKAKU_6}};
  // Stage 4 is not in the table, so it gives null even in EASY.
  const Key* tip = gameMode == GameMode::EASY ? tips.Find(gameLevel) : nullptr;
  return tip ? (*tip)() : "";
}

}  // namespace cabinet::shikaku
