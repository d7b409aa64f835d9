#pragma once

#include <map>

#include "games/shapes/block/rules/block_level.h"
#include "platform/base/singleton.h"

namespace cabinet::block {

/// A block puzzle in play. `BlockModelProxy` holds the rules that change it.
struct BlockModel : Singleton<BlockModel> {
  /// Both counted from 1.
  int mode = 0, level = 0;
  BlockLevelData levelData;
  /// The shape in the hand, or −1. It is not on the board meanwhile.
  int selectShapeIndex = -1;
  /// The shapes on the board, each with the cell under its top-left corner.
  std::map<int, int> dicPlacedShape;
  /// The shapes that tips have placed. They can be moved, but a reset leaves them.
  std::vector<int> lstTipPlacedShape;

  bool IsPlaced(int shape) const { return dicPlacedShape.contains(shape); }

  /// Clears the board and the hand.
  void Init() {
    selectShapeIndex = -1;
    dicPlacedShape.clear();
    lstTipPlacedShape.clear();
  }
  /// The level stays.
  void Dispose() { Init(); }
};

}  // namespace cabinet::block
