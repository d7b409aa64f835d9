/*
 * Copies a preference's text to a spare key.
 */
#include "progress/stored_json.h"

namespace cabinet {

void SetAsideStoredText(std::string_view key) {
  auto& prefs = host::Prefs::inst();
  const std::string text = prefs.GetString(key);
  std::string sideKey = Format("{}.unreadable", key);
  // Stops at a free key or at one already holding this text, so no different copy is overwritten.
  for (int copy = 2; prefs.HasKey(sideKey) && prefs.GetString(sideKey) != text; ++copy) {
    sideKey = Format("{}.unreadable{}", key, copy);
  }
  prefs.SetString(sideKey, text);
}

}  // namespace cabinet
