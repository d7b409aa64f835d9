#include "i18n/langue_code.h"

#include <algorithm>

#include "platform/base/log.h"

namespace cabinet {

std::string LangueCode::Code2Iso(std::string_view code) {
  if (code == PT) return "pt_BR";
  if (code == ES) return "es_ES";
  if (code == JA) return "ja_JP";
  if (code == KO) return "ko_KR";
  return std::string(code);
}

const LangueDef::Langue* LangueDef::Find(std::string_view code) {
  const auto found = std::ranges::find(LANGUES, code, &Langue::code);
  return found == std::end(LANGUES) ? nullptr : found;
}

std::string LangueDef::GetLangueName(std::string_view code) {
  if (const Langue* langue = Find(code)) return std::string(langue->name);
  Log::Error("@LangueDefine un handle langue name: {}", code);
  return {};
}

bool LangueTool::IsRTL(std::string_view code) { return code == LangueCode::AR; }

}  // namespace cabinet
