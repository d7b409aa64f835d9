#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/vector.h"

namespace cabinet::block {

/// The kind of cell. Only squares can be played, and any unknown number stands for them.
enum class BlockLevelType { Rect, Triangle, Hexes };
enum class BlockMapGridState { CANT_PLACE, CAN_PLACE };

struct BlockShapeData {
  int width = 0, height = 0;
  /// Line by line; 0 where the shape leaves its bounding grid empty.
  std::vector<int> lstGrid;
  /// The board cell under the top-left corner of its bounding grid, in the answer.
  int tipPos = 0;
  /// Carried along, and not read.
  bool isReverse = false;

  /// The column and line of each cell that it covers.
  std::vector<IVec2> Cells() const;
  bool Covers(IVec2 cell) const;
  bool operator==(const BlockShapeData&) const = default;
};

/// A board, with its cells numbered line by line, and the shapes that fill it, in tray order. See
/// docs/levels/block.md.
struct BlockLevelData {
  BlockLevelType levelType = BlockLevelType::Rect;
  int mapWidth = 0, mapHeight = 0;
  std::vector<BlockMapGridState> lstMapGrid;
  std::vector<BlockShapeData> lstShape;
  /// Carried along, and not read.
  bool isReverse = false;

  int ShapeCount() const { return static_cast<int>(lstShape.size()); }
  /// The column and line of each cell that shapes may cover.
  std::vector<IVec2> OpenCells() const;
  bool operator==(const BlockLevelData&) const = default;
};

/// Gives nothing, after logging why, when the text is not a level.
std::optional<BlockLevelData> ParseBlockLevel(std::string_view text);

std::string ToText(const BlockLevelData& level);

}  // namespace cabinet::block
