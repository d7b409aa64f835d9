/*
 * Keeps the language code and the texts that go with it. The constructor and `ChangeLangue` set
 * only the code and the text settings; `Init` then fills the table for `Translation` and hands the
 * UI texts to the toolkit's packages. Before the first load, `Translation` returns each source
 * text as it is.
 */
#include "i18n/langue_model.h"

#include "core/asset_manager.h"
#include "core/game_path.h"
#include "i18n/langue_code.h"
#include "platform/base/xml.h"
#include "platform/gfx/text.h"
#include "platform/host/prefs.h"
#include "platform/toolkit/packages.h"

namespace cabinet {

LangueModel::LangueModel() {
  std::string code = host::Prefs::inst().GetString(PREFS_KEY_LANGUE);
  if (!LangueDef::Find(code)) {
    // An empty code falls back silently; only an unknown one is worth a warning.
    if (!code.empty()) Log::Warning("@LangueModel ignores the stored language \"{}\"", code);
    code = LangueTool::GetSystemDefaultLangue();
  }
  // The fallback is not stored, so the next start asks the device again until a language is
  // chosen.
  SetCode(code);
}

void LangueModel::ChangeLangue(std::string_view code) {
  if (code == _langueCode) return;
  SetCode(code);
  host::Prefs::inst().SetString(PREFS_KEY_LANGUE, _langueCode);
}

void LangueModel::SetCode(std::string_view code) {
  _langueCode = code;
  gfx::SetTextDirection(LangueTool::IsRTL(_langueCode));
  gfx::SetTextLanguage(_langueCode);
}

void LangueModel::Init() {
  LoadLangueText();
  LoadUIText();
}

void LangueModel::LoadLangueText() {
  const std::string path = GamePath::LANGUE + _langueCode + "_code";
  const auto text = AssetManager::LoadText(path);
  if (!text) return Log::Error("un find langue code text @{}", _langueCode);
  const auto root = ParseXml(*text, path);
  if (!root) return;

  // Cleared only once the new file has parsed, so a failed load keeps the old table.
  _dicCodeText.clear();
  for (const XmlNode& entry : root->children) {
    if (entry.text.empty()) {
      Log::Warning("{}:{}: the entry has no text", path, entry.line);
    } else if (!_dicCodeText.emplace(entry.Get("original"), entry.text).second) {
      // `emplace` doesn't overwrite, so the first translation stays.
      Log::Warning("{}:{}: the source text is given twice", path, entry.line);
    }
  }
}

void LangueModel::LoadUIText() {
  const std::string path = GamePath::LANGUE + _langueCode + "_ui";
  const auto text = AssetManager::LoadText(path);
  if (!text) return Log::Error("un find langue ui text @{}", _langueCode);
  tk::Packages::inst().SetStringsSource(*text, path);
}

std::string LangueModel::Translation(std::string_view text) const {
  // The map's `std::less<>` lets it search by view, without building a string.
  const auto found = _dicCodeText.find(text);
  return found == _dicCodeText.end() ? std::string(text) : found->second;
}

}  // namespace cabinet
