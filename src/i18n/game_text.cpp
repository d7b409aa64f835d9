/*
 * Looks up a source text in the current language through `LangueModel`.
 */
#include "i18n/game_text.h"

#include "i18n/langue_model.h"

namespace cabinet {

std::string GameText::_(std::string_view text) { return LangueModel::inst().Translation(text); }

}  // namespace cabinet
