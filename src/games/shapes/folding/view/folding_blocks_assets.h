#pragma once

#include "platform/engine/material.h"
#include "platform/engine/object_template.h"

namespace cabinet::folding {

/// What the board is built from, as `FOLDING_BLOCKS_ASSETS` names it.
class FoldingBlocksAssets final : public engine::Component {
 public:
  /// Loads them once. False, after logging why, when it cannot.
  static bool LoadAssets();
  /// Null until then.
  static const FoldingBlocksAssets* inst();

  engine::Asset<engine::ObjectTemplate> gameHolder, blockBgPrefab, blockPrefab;
  /// By colour number.
  std::vector<engine::Asset<engine::Material>> arrBlockMat;
  engine::Asset<host::AudioClip> foldSound;

 private:
  void Read(const engine::Properties& properties) override;
};

}  // namespace cabinet::folding
