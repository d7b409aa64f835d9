/*
 * Reads a level from JSON and checks it, and writes one back under the same keys. The checks run
 * from the board's size to the blocks to the exit, because each relies on the ones before it. Code
 * that uses a parsed map can therefore count on its cells being on the board and on there being
 * one marked block.
 */
#include "games/shapes/escape/rules/escape_map.h"

#include <algorithm>
#include <set>

#include "platform/base/json.h"

namespace cabinet::escape {
namespace {

EscapeCell ReadBlock(const Json& json) {
  return {json.Get<int>("idx"), json.Get<MoveDirection>("direction"),
          json.Get<std::vector<int>>("data"), json.Get("escape", false),
          json.Get("isFixed", false)};
}

void CheckBlocks(const EscapeMap& map) {
  std::set<int> numbers, covered;
  for (const EscapeCell& block : map.cellData) {
    Require(block.idx >= 0 && numbers.insert(block.idx).second, "bad block number {}", block.idx);
    Require(!block.data.empty(), "block {} has no cells", block.idx);
    for (int cell : block.data) {
      Require(cell >= 0 && cell < map.width * map.height, "block {} is off the board", block.idx);
      // One set serves all the blocks, so this catches overlaps between blocks as well as a cell
      // repeated within one.
      Require(covered.insert(cell).second, "cell {} is covered twice", cell);
    }
    const std::vector<int> line = map.Line(block.data.front(), block.direction);
    // The cells must appear in the line as one unbroken, rising stretch. On a board 6 wide, the
    // horizontal block {8, 9} is found in 6 to 11, but {11, 12} crosses into the next row and {9,
    // 8} runs backwards, so both fail.
    Require(!std::ranges::search(line, block.data).empty(), "block {} does not lie along its axis",
            block.idx);
  }
}

EscapeMap ReadMap(const Json& json) {
  const EscapeMap map{json.Get<int>("width"), json.Get<int>("height"), json.Get<int>("mapOut"),
                      json.Get("minMove", 0), json["cellData"].AsList(ReadBlock)};
  // Dividing instead of multiplying avoids overflow with huge sizes, and the tests for positive
  // values come first to rule out division by zero.
  Require(map.width > 0 && map.height > 0 && map.width <= EscapeMap::MAX_CELLS / map.height,
          "a board has 1 to {} cells", EscapeMap::MAX_CELLS);
  Require(map.cellData.size() <= EscapeMap::MAX_BLOCKS, "a board has at most {} blocks",
          EscapeMap::MAX_BLOCKS);
  CheckBlocks(map);

  Require(std::ranges::count(map.cellData, true, &EscapeCell::escape) == 1,
          "exactly one block must be marked");
  const EscapeCell& marked = map.Marked();
  Require(std::ranges::count(map.Line(marked.data.front(), marked.direction), map.mapOut) == 1,
          "the exit is not in the marked block's line");
  return map;
}

}  // namespace

std::vector<int> EscapeMap::Line(int cell, MoveDirection axis) const {
  const bool isRow = axis == MoveDirection::Horizontal;
  std::vector<int> line(isRow ? width : height);
  // Starts at the line's first cell. On a board 6 wide, cell 14 gives 12 for its row and 2 for its
  // column, which then runs 2, 8, 14 and so on.
  int next = isRow ? cell - cell % width : cell % width;
  for (int& entry : line) entry = std::exchange(next, next + Stride(axis));
  return line;
}

const EscapeCell& EscapeMap::Marked() const {
  // There must be a marked block, since the result of the search is dereferenced unchecked.
  // ReadMap counts the marks before it calls this.
  return *std::ranges::find(cellData, true, &EscapeCell::escape);
}

std::string EscapeMap::ToJson() const {
  Json blocks = Json::Array();
  for (const EscapeCell& block : cellData) {
    blocks.Push(Json::Object({{"idx", block.idx},
                              {"direction", block.direction},
                              {"data", block.data},
                              {"escape", block.escape},
                              {"isFixed", block.isFixed}}));
  }
  return Json::Object({{"width", width},
                       {"height", height},
                       {"mapOut", mapOut},
                       {"minMove", minMove},
                       {"cellData", blocks}})
      .Dump();
}

std::optional<EscapeMap> ParseEscapeMap(std::string_view text) {
  return ReadJson(text, "@EscapeManager bad level", ReadMap);
}

}  // namespace cabinet::escape
