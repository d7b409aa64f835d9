/*
 * Reads text assets and logs failed paths; LoadText uses Load, so a missing asset is warned about
 * before nullopt returns.
 */
#include "core/asset_manager.h"

namespace cabinet {

std::optional<std::string> AssetManager::LoadText(std::string_view url) {
  const auto asset = Load<engine::TextAsset>(url);
  return asset ? std::optional(asset->text) : std::nullopt;
}

void AssetManager::ReportMissing(std::string_view url) {
  Log::Warning("Failed to load resource   {}", url);
}

}  // namespace cabinet
