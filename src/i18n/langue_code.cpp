/*
 * Translates between language codes, their names and the device's language setting. Names come
 * from the `LANGUES` table through `Find`, and input that is not recognised ends in a fallback
 * instead of a failure.
 */
#include "i18n/langue_code.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/host/device.h"

namespace cabinet {

std::string LangueCode::Code2Iso(std::string_view code) {
  if (code == PT) return "pt_BR";
  if (code == ES) return "es_ES";
  if (code == JA) return "ja_JP";
  if (code == KO) return "ko_KR";
  // Other codes pass unchanged: "zh_CN" already has its country, and "ru" stays "ru".
  return std::string(code);
}

const LangueDef::Langue* LangueDef::Find(std::string_view code) {
  const auto found = std::ranges::find(LANGUES, code, &Langue::code);
  // Turns the end of the table into null, so callers can test the result directly. The entry
  // belongs to the constant table and is not to be freed.
  return found == std::end(LANGUES) ? nullptr : found;
}

std::string LangueDef::GetLangueName(std::string_view code) {
  if (const Langue* langue = Find(code)) return std::string(langue->name);
  Log::Error("@LangueDefine un handle langue name: {}", code);
  return {};
}

bool LangueTool::IsRTL(std::string_view code) { return code == LangueCode::AR; }

std::string LangueTool::GetSystemDefaultLangue() {
  using enum host::SystemLanguage;
  using namespace LangueCode;
  switch (host::Device::inst().language) {
    case ARABIC: return AR;
    // Chinese without a script counts as simplified.
    case CHINESE:
    case CHINESE_SIMPLIFIED: return ZH_CN;
    case CHINESE_TRADITIONAL: return ZH_TW;
    case FRENCH: return FR;
    case GERMAN: return DE;
    case INDONESIAN: return ID;
    case ITALIAN: return IT;
    case JAPANESE: return JA;
    case KOREAN: return KO;
    case PORTUGUESE: return PT;
    case RUSSIAN: return RU;
    case SPANISH: return ES;
    case THAI: return TH;
    case VIETNAMESE: return VI;
    // `MS` is in `LANGUES` but never comes from here; it has to be chosen.
    default: return EN_US;
  }
}

}  // namespace cabinet
