#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "platform/engine/resources.h"

namespace cabinet {

/// A text resource; nothing, after a warning, when it is missing.
inline std::optional<std::string> LoadText(std::string_view path) {
  if (auto asset = engine::Resources::inst().Load<engine::TextAsset>(path)) return asset->text;
  Log::Warning("Failed to load resource   {}", path);
  return std::nullopt;
}

}  // namespace cabinet
