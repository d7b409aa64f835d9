/*
 * Loads the prefab that lists the board's parts and keeps it for the whole program. The shared
 * carrier owns it, and inst looks up the component on it, so LoadAssets must have succeeded before
 * the board is built.
 */
#include "games/shapes/folding/view/folding_blocks_assets.h"

#include "core/asset_manager.h"
#include "games/shapes/folding/rules/folding_blocks_define.h"
#include "platform/engine/properties.h"

namespace cabinet::folding {
namespace {

struct Carrier {
  engine::Asset<engine::ObjectTemplate> prefab;
};

}  // namespace

bool FoldingBlocksAssets::LoadAssets() {
  if (inst()) return true;
  // Registered before the load, so that the prefab's component can be created as this class.
  engine::RegisterComponent<FoldingBlocksAssets>("FoldingBlocksAssets");
  Instance<Carrier>().prefab =
      AssetManager::Load<engine::ObjectTemplate>(FoldingBlocksDefine::FOLDING_BLOCKS_ASSETS);
  return inst() != nullptr;
}

const FoldingBlocksAssets* FoldingBlocksAssets::inst() {
  const auto& prefab = Instance<Carrier>().prefab;
  return prefab ? prefab->GetComponent<FoldingBlocksAssets>() : nullptr;
}

void FoldingBlocksAssets::Read(const engine::Properties& properties) {
  properties.Read("gameHolder", gameHolder);
  properties.Read("blockBgPrefab", blockBgPrefab);
  properties.Read("blockPrefab", blockPrefab);
  properties.Read("arrBlockMat", arrBlockMat);
  properties.Read("foldSound", foldSound);
  // The materials may not be empty, since BlockField takes a remainder by their number. The sound
  // is not required.
  if (!gameHolder || !blockBgPrefab || !blockPrefab || arrBlockMat.empty()) {
    properties.Fail("a part of the board is missing");
  }
}

}  // namespace cabinet::folding
