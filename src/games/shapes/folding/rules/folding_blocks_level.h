#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/direction.h"
#include "platform/base/vector.h"

namespace cabinet::folding {

/// Cells as (column, row), from 0 at the bottom left.
using Cells = std::vector<IVec2>;

/// One fold of a tutorial.
struct FoldingBlocksGuideData {
  int guideColor = 0;
  Direction guideDirection = Direction::NONE;
};

/// A level. The board is its start and solution cells; every other position is a hole.
struct FoldingBlocksLevelData {
  int width = 0, height = 0;
  /// For each colour: the cells that it starts on, and the others that it covers in the solution.
  std::vector<Cells> lstStartGrids, lstTipGrids;
  std::vector<FoldingBlocksGuideData> lstGuideData;

  int ColorCount() const { return static_cast<int>(lstStartGrids.size()); }
  bool Contains(IVec2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
  }
  std::string ToJson() const;
};

/// Gives nothing, after logging why, when the text is not a level.
std::optional<FoldingBlocksLevelData> ParseFoldingBlocksLevel(std::string_view text);

}  // namespace cabinet::folding
