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

  /// Starts with the stored language or, when none of ours is stored, the device's.
  LangueModel();

  const std::string& langueCode() const { return _langueCode; }
  /// Stores the choice. Its texts come with the next `Init`.
  void ChangeLangue(std::string_view code);

  /// Loads both kinds of text. A file that is missing or malformed is logged, and leaves the texts
  /// as they were; a bad entry is logged and skipped.
  void Init();
  /// Those of `GameText`, from "Langue/<code>_code".
  void LoadLangueText();
  /// Those of the UI packages, from "Langue/<code>_ui".
  void LoadUIText();

  /// The text itself when the table has no entry for it.
  std::string Translation(std::string_view text) const;

 private:
  void SetCode(std::string_view code);

  std::string _langueCode;
  std::map<std::string, std::string, std::less<>> _dicCodeText;
};

}  // namespace cabinet
