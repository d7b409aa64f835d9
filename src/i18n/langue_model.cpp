#include "i18n/langue_model.h"

namespace cabinet {

std::string LangueModel::Translation(std::string_view text) const {
  const auto found = _dicCodeText.find(text);
  return found == _dicCodeText.end() ? std::string(text) : found->second;
}

}  // namespace cabinet
