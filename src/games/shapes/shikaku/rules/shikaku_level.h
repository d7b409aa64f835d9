#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace cabinet::shikaku {

/// From the top-left cell.
struct ShikakuGridPosition {
  int line = 0, column = 0;

  ShikakuGridPosition operator+(ShikakuGridPosition step) const {
    return {line + step.line, column + step.column};
  }
  bool IsInside(int width, int height) const {
    return line >= 0 && line < height && column >= 0 && column < width;
  }
  bool operator==(const ShikakuGridPosition&) const = default;
};
using Positions = std::vector<ShikakuGridPosition>;
/// By line, then by column.
using Matrix = std::vector<std::vector<int>>;

/// What a target asks of its region.
enum class ShikakuTargetGridType { SPECIFIED_NUMBER, FULL_RECT_RANGE, LINE_SPECIFIED_SHAPE };

/// The neighbours that have a cell's colour.
struct ShikakuGridLinkFlag {
  enum : int {
    TOP_LINK = 1,
    BOTTOM_LINK = 2,
    LEFT_LINK = 4,
    RIGHT_LINK = 8,
    TOP_LEFT_LINK = 16,
    BOTTOM_LEFT_LINK = 32,
    TOP_RIGHT_LINK = 64,
    BOTTOM_RIGHT_LINK = 128,
    IS_TARGET_GRID = 256,
  };
};

/// The same for a cell of a shape.
struct ShikakuShapeGridFlag {
  enum : int { TOP_LINK = 1, BOTTOM_LINK = 2, LEFT_LINK = 4, RIGHT_LINK = 8, IS_TARGET_GRID = 16 };
};

struct ShikakuShapeData {
  int width = 0, height = 0;
  /// Not 0 for the cells that belong to the shape.
  Matrix lstGridData;
  Matrix lstGridLinkFlag;
};

/// A target's place in the level's list is its colour.
struct ShikakuTargetGridData {
  ShikakuTargetGridType type{};
  ShikakuGridPosition gridPos;
  int number = 0;
  int shapeIndex = 0;
  /// Where in the shape the target's cell must lie, if that matters.
  std::optional<ShikakuGridPosition> targetGridPos;
  /// Its region in the solution.
  Positions lstTipGrid;
};

struct ShikakuLevelData {
  int width = 0, height = 0;
  std::vector<ShikakuTargetGridData> lstTargetGrid;
  /// The cells of each step of the guide.
  std::vector<Positions> lstGuideData;
};

/// Both give nothing, after logging why, for a text that is not what it should be.
std::optional<std::vector<ShikakuShapeData>> ParseShikakuShapes(std::string_view text);
std::optional<ShikakuLevelData> ParseShikakuLevel(std::string_view text, int shapeCount);

}  // namespace cabinet::shikaku
