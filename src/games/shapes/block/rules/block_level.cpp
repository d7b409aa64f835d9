/*
 * Turns the text of a level into checked data, and the data back into text. ReadLevel reads the
 * board and its shapes, and each Require refuses a level that breaks a rule, so that parsing gives
 * nothing. The rules of play index the grids by the sizes and positions checked here.
 */
#include "games/shapes/block/rules/block_level.h"

#include "games/shapes/block/rules/block_define.h"
#include "platform/base/json.h"

namespace cabinet::block {
namespace {

/// The cells of a grid whose value is not the empty one.
template <class T>
std::vector<IVec2> FilledCells(const std::vector<T>& grid, int width) {
  std::vector<IVec2> cells;
  for (int i = 0; i < std::ssize(grid); ++i) {
    if (grid[i] != T()) cells.emplace_back(i % width, i / width);
  }
  return cells;
}

void CheckGrid(const auto& grid, int width, int height, std::string_view what) {
  // The product is taken in 64 bits, as two large sizes from the file could overflow an int. A
  // width of 0 must be refused here, since FilledCells divides by it.
  Require(width > 0 && height > 0 && std::ssize(grid) == std::int64_t{width} * height,
          "{} does not have {} by {} cells", what, width, height);
  Require(!FilledCells(grid, width).empty(), "{} is empty", what);
}

BlockShapeData ReadShape(const Json& json) {
  BlockShapeData shape{json.Get<int>("width"), json.Get<int>("height"),
                       json.Get<std::vector<int>>("lstGrid"), json.Get("tipPos", 0),
                       json.Get("isReverse", false)};
  CheckGrid(shape.lstGrid, shape.width, shape.height, "a shape");
  return shape;
}

BlockLevelData ReadLevel(const Json& json) {
  BlockLevelData level{
      EnumFromInt<BlockLevelType>(json.Get("levelType", 0)).value_or(BlockLevelType::Rect),
      json.Get<int>("mapWidth"),
      json.Get<int>("mapHeight"),
      json.Get<std::vector<BlockMapGridState>>("lstMapGrid"),
      json.GetList("lstShape", ReadShape),
      json.Get("isReverse", false)};
  // This comes before the loop over the shapes, which divides by the board's width.
  CheckGrid(level.lstMapGrid, level.mapWidth, level.mapHeight, "the board");
  Require(level.ShapeCount() > 0 && level.ShapeCount() <= BlockDefine::MAX_SHAPE_COUNT,
          "it needs 1 to {} shapes", BlockDefine::MAX_SHAPE_COUNT);
  for (const BlockShapeData& shape : level.lstShape) {
    Require(shape.tipPos >= 0 && shape.tipPos % level.mapWidth + shape.width <= level.mapWidth &&
                shape.tipPos / level.mapWidth <= level.mapHeight - shape.height,
            "the shape at {} leaves the board", shape.tipPos);
  }
  return level;
}

}  // namespace

std::vector<IVec2> BlockShapeData::Cells() const { return FilledCells(lstGrid, width); }

bool BlockShapeData::Covers(IVec2 cell) const {
  // The bounds are tested before the grid is read, because overlap tests ask about cells outside
  // the shape, negative ones included.
  return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height &&
         lstGrid[cell.y * width + cell.x] != 0;
}

std::vector<IVec2> BlockLevelData::OpenCells() const { return FilledCells(lstMapGrid, mapWidth); }

std::optional<BlockLevelData> ParseBlockLevel(std::string_view text) {
  return ReadJson(text, "@BlockIOManager bad level", ReadLevel);
}

std::string ToText(const BlockLevelData& level) {
  Json shapes = Json::Array();
  for (const BlockShapeData& shape : level.lstShape) {
    // These keys must match those in ReadShape, or a saved level would lose the field or fail to
    // load.
    shapes.Push(Json::Object({{"width", shape.width},
                              {"height", shape.height},
                              {"lstGrid", shape.lstGrid},
                              {"tipPos", shape.tipPos},
                              {"isReverse", shape.isReverse}}));
  }
  return Json::Object({{"levelType", level.levelType},
                       {"mapWidth", level.mapWidth},
                       {"mapHeight", level.mapHeight},
                       {"lstMapGrid", level.lstMapGrid},
                       {"lstShape", shapes},
                       {"isReverse", level.isReverse}})
      .Dump();
}

}  // namespace cabinet::block
