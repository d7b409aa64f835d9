/*
 * Loads the shared template once and hands out the component on it, with a Carrier holding the
 * template between calls.
 */
#include "core/global_assets.h"

#include "core/asset_manager.h"
#include "platform/engine/properties.h"

namespace cabinet {
namespace {

struct Carrier {
  engine::Asset<engine::ObjectTemplate> prefab;
};

}  // namespace

void GlobalAssets::Load() {
  // A failed load leaves inst() null, so a later call tries again.
  if (inst()) return;
  engine::RegisterComponent<GlobalAssets>("GlobalAssets");
  Instance<Carrier>().prefab = AssetManager::Load<engine::ObjectTemplate>("Prefabs/GlobalAssets");
}

const GlobalAssets* GlobalAssets::inst() {
  const auto& prefab = Instance<Carrier>().prefab;
  return prefab ? prefab->GetComponent<GlobalAssets>() : nullptr;
}

void GlobalAssets::Read(const engine::Properties& properties) {
  properties.Read("gameBgPrefab", gameBgPrefab);
  properties.Read("guideFinger", guideFinger);
}

}  // namespace cabinet
