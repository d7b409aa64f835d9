/*
 * Reads a level from JSON, checks it and writes it back under the same keys. The checks establish
 * what the model relies on when it indexes by colour and by cell, so a level built in another way
 * has to keep the same rules.
 */
#include "games/shapes/folding/rules/folding_blocks_level.h"

#include <set>

#include "platform/base/json.h"

namespace cabinet::folding {
namespace {

constexpr int LONGEST_SIDE = 64;

Cells ReadCells(const Json& json) {
  return json.AsList(
      [](const Json& cell) { return IVec2(cell.Get<int>("x"), cell.Get<int>("y")); });
}

FoldingBlocksGuideData ReadGuide(const Json& json) {
  return {json.Get<int>("guideColor"), json.Get<Direction>("guideDirection")};
}

// One set serves all colours and both of their lists, so a cell belongs to one colour and is
// either a start or a solution cell.
void CheckCells(const FoldingBlocksLevelData& level) {
  std::set<int> listed;
  for (int color = 0; color < level.ColorCount(); ++color) {
    Require(!level.lstStartGrids[color].empty(), "colour {} has no start", color);
    for (const Cells* cells : {&level.lstStartGrids[color], &level.lstTipGrids[color]}) {
      for (IVec2 cell : *cells) {
        Require(level.Contains(cell), "{},{} is off the board", cell.x, cell.y);
        // The board check above has to come first, because this number is unique only on the
        // board: with width 5, (5, 0) and (0, 1) would both give 5.
        Require(listed.insert(cell.y * level.width + cell.x).second, "{},{} is listed twice",
                cell.x, cell.y);
      }
    }
  }
}

FoldingBlocksLevelData ReadLevel(const Json& json) {
  const FoldingBlocksLevelData level{
      json.Get<int>("width"), json.Get<int>("height"), json["lstStartGrids"].AsList(ReadCells),
      json["lstTipGrids"].AsList(ReadCells), json.GetList("lstGuideData", ReadGuide)};
  // A width or height of zero or less gets past this, but fails in CheckCells, because no start
  // cell can lie on such a board.
  Require(std::max(level.width, level.height) <= LONGEST_SIDE, "the board is too large");
  // Must precede CheckCells, which uses one colour number for both lists.
  Require(level.ColorCount() > 0 && std::ssize(level.lstTipGrids) == level.ColorCount(),
          "every colour needs a start and a solution");
  CheckCells(level);
  // Without a cell to cover, the board would count as complete from the start.
  Require(!std::ranges::all_of(level.lstTipGrids, &Cells::empty), "there is nothing to cover");
  for (const auto& [color, direction] : level.lstGuideData) {
    // The model uses this colour as an index while it follows the tutorial.
    Require(color >= 0 && color < level.ColorCount() && direction != Direction::NONE,
            "a step of the tutorial is no fold");
  }
  return level;
}

Json WriteCells(const std::vector<Cells>& colors) {
  Json lists = Json::Array();
  for (const Cells& cells : colors) {
    Json list = Json::Array();
    // A colour without cells still gets its empty list, so that the later colours keep their
    // numbers.
    for (IVec2 cell : cells) list.Push(Json::Object({{"x", cell.x}, {"y", cell.y}}));
    lists.Push(std::move(list));
  }
  return lists;
}

}  // namespace

std::string FoldingBlocksLevelData::ToJson() const {
  Json guide = Json::Array();
  for (const auto& [color, direction] : lstGuideData) {
    guide.Push(Json::Object({{"guideColor", color}, {"guideDirection", direction}}));
  }
  return Json::Object({{"width", width},
                       {"height", height},
                       {"lstStartGrids", WriteCells(lstStartGrids)},
                       {"lstTipGrids", WriteCells(lstTipGrids)},
                       {"lstGuideData", guide}})
      .Dump();
}

std::optional<FoldingBlocksLevelData> ParseFoldingBlocksLevel(std::string_view text) {
  return ReadJson(text, "@FoldingBlocksManager bad level", ReadLevel);
}

}  // namespace cabinet::folding
