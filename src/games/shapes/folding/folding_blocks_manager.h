#pragma once

namespace cabinet::folding {

/// The entry object of `FOLDING_BLOCKS`.
class FoldingBlocksManager {
 public:
  /// Opens the selected level. A level or an asset that is missing or malformed is logged, and
  /// nothing opens.
  void Init();
  void Dispose();

 private:
  void LoadUI();
  /// Fills the model. False when it cannot.
  bool LoadLevelData();
  void AllLoaded();
};

}  // namespace cabinet::folding
