#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cabinet::host {

enum class SystemLanguage {
  UNKNOWN,
  ARABIC,
  CHINESE,
  CHINESE_SIMPLIFIED,
  CHINESE_TRADITIONAL,
  ENGLISH,
  FRENCH,
  GERMAN,
  INDONESIAN,
  ITALIAN,
  JAPANESE,
  KOREAN,
  PORTUGUESE,
  RUSSIAN,
  SPANISH,
  THAI,
  VIETNAMESE,
};

/// Such as "English" or "ChineseSimplified".
std::string LanguageName(SystemLanguage language);
/// The reverse, in any case of letters and with or without an underscore.
std::optional<SystemLanguage> LanguageFromName(std::string_view name);
/// From a locale such as "zh_TW.UTF-8".
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace cabinet::host
