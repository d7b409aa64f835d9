/*
 * Loads the made-up players' name keys from a bundled JSON text, and translates a key only when
 * its name is asked for.
 */
#include "progress/npc_model.h"

#include "core/asset_manager.h"
#include "i18n/game_text.h"
#include "platform/base/json.h"

namespace cabinet {
namespace {

constexpr char LOAD_ERROR[] = "Load RandomNameData Fail!!!";

std::vector<NpcData> ReadNames(const Json& json) {
  std::vector<NpcData> names;
  for (const Json& item : json.Items()) names.push_back({item.Get<std::string>("name_t")});
  return names;
}

}  // namespace

// Looked up on each call, so nothing needs reloading after a change of language.
std::string NpcData::name() const { return GameText::_(name_t); }

void NpcModel::Init() {
  const auto text = AssetManager::LoadText("bundle/RandomNameData");
  if (!text) return Log::Error(LOAD_ERROR);
  if (auto names = ReadJson(*text, LOAD_ERROR, ReadNames)) arrNpcData = std::move(*names);
}

}  // namespace cabinet
