/*
 * Reads the shape table and the levels from JSON, and turns down sizes, matrices, board cells and
 * shape numbers that the rules could not use as indexes. The shape table has to be read first,
 * since ParseShikakuLevel needs its length. Within a level the size comes before the cells, as
 * readCell compares each one with it.
 */
#include "games/shapes/shikaku/rules/shikaku_level.h"

#include <algorithm>

#include "platform/base/json.h"

namespace cabinet::shikaku {
namespace {

constexpr int LONGEST_SIDE = 64;

int ReadSide(const Json& json, std::string_view key) {
  const int side = json.Get<int>(key);
  // From 1 to 64. A matrix of such a size has a first row, from which a walk over it takes its
  // width.
  Require(side > 0 && side <= LONGEST_SIDE, "no {} can be {}", key, side);
  return side;
}

ShikakuGridPosition ReadPosition(const Json& json) {
  return {json.Get("line", 0), json.Get("column", 0)};
}

ShikakuShapeData ReadShape(const Json& json) {
  const ShikakuShapeData shape{ReadSide(json, "width"), ReadSide(json, "height"),
                               json.Get<Matrix>("lstGridData"),
                               json.Get<Matrix>("lstGridLinkFlag")};
  const auto isWholeLine = [&](const auto& line) { return std::ssize(line) == shape.width; };
  for (const Matrix* matrix : {&shape.lstGridData, &shape.lstGridLinkFlag}) {
    // Width 3 and height 2 need two lines of three numbers in both matrices, because the two are
    // read at the same indexes.
    Require(std::ssize(*matrix) == shape.height && std::ranges::all_of(*matrix, isWholeLine),
            "a shape's cells do not fill its size");
  }
  return shape;
}

}  // namespace

std::optional<std::vector<ShikakuShapeData>> ParseShikakuShapes(std::string_view text) {
  return ReadJson(text, "@ShikakuGameManager bad shape table",
                  [](const Json& json) { return json.AsList(ReadShape); });
}

std::optional<ShikakuLevelData> ParseShikakuLevel(std::string_view text, int shapeCount) {
  return ReadJson(text, "@ShikakuGameManager bad level", [&](const Json& json) {
    ShikakuLevelData level{ReadSide(json, "width"), ReadSide(json, "height")};
    // The model indexes its board with these cells without testing them, so one that lies outside
    // fails the whole level.
    const auto readCell = [&](const Json& position) {
      const ShikakuGridPosition cell = ReadPosition(position);
      Require(cell.IsInside(level.width, level.height), "a cell lies off the board");
      return cell;
    };
    level.lstTargetGrid = json["lstTargetGrid"].AsList([&](const Json& item) {
      ShikakuTargetGridData target{item.Get("type", ShikakuTargetGridType::SPECIFIED_NUMBER),
                                   readCell(item["gridPos"]), item.Get("number", 0),
                                   item.Get("shapeIndex", 0)};
      // This place is in the shape and not on the board, so the limits of readCell do not apply.
      if (const Json* place = item.Find("targetGridPos"))
        target.targetGridPos = ReadPosition(*place);
      target.lstTipGrid = item.GetList("lstTipGrid", readCell);
      // Only a line target looks up its shape, so other types may hold any number here. With 5
      // shapes, 0 to 4 pass.
      Require(target.type != ShikakuTargetGridType::LINE_SPECIFIED_SHAPE ||
                  (target.shapeIndex >= 0 && target.shapeIndex < shapeCount),
              "there is no shape {}", target.shapeIndex);
      return target;
    });
    level.lstGuideData =
        json.GetList("lstGuideData", [&](const Json& step) { return step.AsList(readCell); });
    return level;
  });
}

}  // namespace cabinet::shikaku
