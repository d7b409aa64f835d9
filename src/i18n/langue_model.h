#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/singleton.h"

namespace cabinet {

/// The current language, and its table of the code's texts.
class LangueModel : public Singleton<LangueModel> {
 public:
  static constexpr char PREFS_KEY_LANGUE[] = "langue_code";

  const std::string& langueCode() const { return _langueCode; }

  /// The text itself when the table has no entry for it.
  std::string Translation(std::string_view text) const;

 private:
  std::string _langueCode = "en_US";
  std::map<std::string, std::string, std::less<>> _dicCodeText;
};

}  // namespace cabinet
