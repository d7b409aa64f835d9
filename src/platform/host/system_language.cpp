/*
 * Turns language values into readable names and back, and picks a language from a locale. The
 * names are derived from the enumerators themselves, so a new one can be written and read with no
 * table to extend, while locales go through a list of codes.
 */
#include "platform/host/system_language.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/strings.h"

namespace cabinet::host {

std::string LanguageName(SystemLanguage language) {
  std::string name;
  char before = '_';
  for (char letter : EnumName(language)) {
    // A letter at the start or after an underscore stays a capital and the rest are lowered:
    // CHINESE_SIMPLIFIED gives ChineseSimplified.
    if (letter != '_') name += before == '_' ? letter : static_cast<char>(std::tolower(letter));
    before = letter;
  }
  return name;
}

std::optional<SystemLanguage> LanguageFromName(std::string_view name) {
  const std::string joined = ReplaceAll(name, "_", "");
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (SystemLanguage language : EnumValues<SystemLanguage>()) {
    if (std::ranges::equal(joined, LanguageName(language), {}, lower, lower)) return language;
  }
  return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  using enum SystemLanguage;
  // Rows with a country must stand before plain `zh`, since zh_TW is also tested as zh and the
  // first match wins. pt_BR has no row and falls to pt.
  static constexpr std::pair<std::string_view, SystemLanguage> CODES[] = {
      {"zh_CN", CHINESE_SIMPLIFIED},
      {"zh_SG", CHINESE_SIMPLIFIED},
      {"zh_TW", CHINESE_TRADITIONAL},
      {"zh_HK", CHINESE_TRADITIONAL},
      {"zh_MO", CHINESE_TRADITIONAL},
      {"zh", CHINESE},
      {"ar", ARABIC},
      {"de", GERMAN},
      {"en", ENGLISH},
      {"es", SPANISH},
      {"fr", FRENCH},
      {"id", INDONESIAN},
      {"it", ITALIAN},
      {"ja", JAPANESE},
      {"ko", KOREAN},
      {"pt", PORTUGUESE},
      {"ru", RUSSIAN},
      {"th", THAI},
      {"vi", VIETNAMESE},
  };
  const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
  for (auto [code, language] : CODES) {
    if (code == withCountry || code == alone) return language;
  }
  return UNKNOWN;
}

}  // namespace cabinet::host
