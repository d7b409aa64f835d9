#pragma once

#include <map>

#include "games/shapes/tangram/rules/tangram_level.h"
#include "platform/base/singleton.h"

namespace cabinet::tangram {

/// A tangram in play. `TangramModelProxy` holds the rules that change it.
struct TangramModel : Singleton<TangramModel> {
  std::optional<TangramLevelData> levelData;
  /// The piece in the hand, or −1. One taken from the board stays placed until it is let go.
  int selectIndex = -1;
  /// The pieces on the board, as they lie.
  std::map<int, geo::Polygon> dicPlacedPolygon;
  /// The pieces that tips have placed, which stay for good.
  std::vector<int> lstTipPlacedShape;
  /// The piece that a guide level waits for.
  int currGuideIndex = 0;

  bool IsPlaced(int piece) const { return dicPlacedPolygon.contains(piece); }

  /// Clears the board.
  void Init() {
    dicPlacedPolygon.clear();
    lstTipPlacedShape.clear();
  }
  void Dispose() {
    levelData.reset();
    Init();
  }
};

}  // namespace cabinet::tangram
