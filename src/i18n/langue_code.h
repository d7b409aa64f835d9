#pragma once

#include <string>
#include <string_view>

namespace cabinet {

namespace LangueCode {

inline constexpr char EN_US[] = "en_US", ZH_CN[] = "zh_CN", ZH_TW[] = "zh_TW", PT[] = "pt",
                      RU[] = "ru", JA[] = "ja", ES[] = "es", KO[] = "ko", ID[] = "id", DE[] = "de",
                      MS[] = "ms", TH[] = "th", VI[] = "vi", AR[] = "ar", IT[] = "it", FR[] = "fr";
/// The fallback key of tables that are kept by language.
inline constexpr char DEFAULT[] = "default";

/// The code with its country, for the four that have a usual one.
std::string Code2Iso(std::string_view code);

}  // namespace LangueCode

namespace LangueDef {

struct Langue {
  std::string_view code;
  /// In the language itself.
  std::string_view name;
};

/// In the order of the language list.
inline constexpr Langue LANGUES[] = {
    {LangueCode::EN_US, "English"},   {LangueCode::ZH_TW, "繁體中文"},
    {LangueCode::ZH_CN, "简体中文"},  {LangueCode::PT, "Português"},
    {LangueCode::RU, "русский язык"}, {LangueCode::JA, "日本語"},
    {LangueCode::ES, "Español"},      {LangueCode::KO, "한국어"},
    {LangueCode::ID, "Indonesia"},    {LangueCode::DE, "Deutsche"},
    {LangueCode::MS, "Melayu"},       {LangueCode::TH, "ไทย"},
    {LangueCode::VI, "Tiếng việt"},   {LangueCode::AR, "العربية"},
    {LangueCode::IT, "Italiano"},     {LangueCode::FR, "Le français"},
};

/// The language with that code, or null.
const Langue* Find(std::string_view code);

/// An unknown code is logged, and gives the empty text.
std::string GetLangueName(std::string_view code);

}  // namespace LangueDef

namespace LangueTool {

bool IsRTL(std::string_view code);
/// The code for the device's language: English unless we have that language.
std::string GetSystemDefaultLangue();

}  // namespace LangueTool

}  // namespace cabinet
