/*
 * Reads and writes a level's JSON, and lets a level in only if its stored answer really solves it.
 * Parsing checks the board first and then each path, and finally counts how often each cell is
 * covered. Each check relies on the ones before it, so their order matters.
 */
#include "games/pipes/flow/rules/flow_level.h"

#include <algorithm>
#include <set>

#include "games/pipes/flow/rules/flow_define.h"
#include "games/pipes/flow/rules/flow_grid.h"
#include "platform/base/json.h"

namespace cabinet::flow {
namespace {

void CheckBoard(const FlowLevelData& level) {
  const bool isHexes = level.levelType == FlowLevelType::Hexes;
  const auto [shorter, longer] = std::minmax(level.width, level.height);
  // On a hexagonal board the width itself must reach 5, on the others the longer side is enough: 3
  // by 5 passes as `Rect` but not as `Hexes`.
  Require(shorter > 0 && longer <= FlowDefine::MAX_SIDE &&
              (isHexes ? level.width : longer) >= FlowDefine::MIN_SIDE,
          "a board can't be {} by {}", level.width, level.height);
  // Has to hold before the grid is built, because `FlowGrid` indexes this list for each cell.
  Require(std::ssize(level.lstGridData) == level.width * level.height,
          "{} cells don't fill the board", level.lstGridData.size());
  Require(!isHexes || level.lstBridgeIndex.empty(), "hexagonal boards have no bridges");

  const FlowGrid grid(level);
  std::set<int> bridges;
  for (int cell : level.lstBridgeIndex) {
    // `IsOpen` also refuses numbers off the board, and the set refuses a bridge listed twice.
    Require(grid.IsOpen(cell) && bridges.insert(cell).second, "there can't be a bridge at {}",
            cell);
  }
}

void CheckPath(const FlowGrid& grid, const Path& path) {
  Require(path.size() >= 2, "a path needs two dots");
  std::set<int> visited;
  for (int cell : path) {
    Require(grid.IsOpen(cell) && visited.insert(cell).second, "a path can't enter {}", cell);
  }
  // Besides being a rule, this keeps the loop below in range: the last cell is never a bridge, so
  // `path[i + 1]` is read only where it exists.
  Require(!grid.IsBridge(path.front()) && !grid.IsBridge(path.back()), "a dot is on a bridge");
  for (std::size_t i = 1; i < path.size(); ++i) {
    Require(grid.AreNeighbours(path[i - 1], path[i]), "a path jumps to {}", path[i]);
    Require(!grid.IsBridge(path[i]) || grid.IsSameDir(path[i - 1], path[i], path[i], path[i + 1]),
            "a path turns on the bridge at {}", path[i]);
  }
}

void CheckAnswers(const FlowLevelData& level) {
  Require(!level.lstAnswer.empty() && level.lstAnswer.size() <= FlowDefine::MAX_COLORS,
          "a level can't have {} colours", level.lstAnswer.size());
  const FlowGrid grid(level);
  std::vector<int> visits(grid.CellCount());
  for (const FlowAnswerData& answer : level.lstAnswer) {
    CheckPath(grid, answer.lstGridIndex);
    // `CheckPath` has just shown that these cells are on the board, so they can index `visits`.
    for (int cell : answer.lstGridIndex) ++visits[cell];
  }
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    // A hole must be covered 0 times, a plain cell once and a bridge twice. As no path may enter a
    // cell twice, a bridge needs two colours.
    Require(visits[cell] == grid.Capacity(cell), "the answer covers cell {} {} times", cell,
            visits[cell]);
  }
}

}  // namespace

std::optional<FlowLevelData> ParseFlowLevel(std::string_view text) {
  return ReadJson(text, "@FlowIOManager bad level", [](const Json& json) {
    // Missing sizes become 0, which `CheckBoard` then turns down.
    FlowLevelData level{
        .levelType = json.Get("levelType", FlowLevelType::Rect),
        .width = json.Get("width", 0),
        .height = json.Get("height", 0),
        .lstGridData = json.Get<std::vector<FlowGridState>>("lstGridData", {}),
        .lstBridgeIndex = json.Get<std::vector<int>>("lstBridgeIndex", {}),
        .lstWarpColumn = json.Get<std::vector<int>>("lstWarpColumn", {}),
        .lstWarpLine = json.Get<std::vector<int>>("lstWarpLine", {}),
    };
    for (const Json& answer : json["lstAnswer"].Items()) {
      level.lstAnswer.push_back({answer.Get<Path>("lstGridIndex")});
    }
    CheckBoard(level);
    CheckAnswers(level);
    return level;
  });
}

// Writes the keys that `ParseFlowLevel` reads, so the two must change together. `mode` and `level`
// are left out, so they don't survive a round trip.
std::string ToText(const FlowLevelData& level) {
  Json answers = Json::Array();
  for (const FlowAnswerData& answer : level.lstAnswer) {
    answers.Push(Json::Object({{"lstGridIndex", answer.lstGridIndex}}));
  }
  return Json::Object({{"levelType", level.levelType},
                       {"width", level.width},
                       {"height", level.height},
                       {"lstGridData", level.lstGridData},
                       {"lstBridgeIndex", level.lstBridgeIndex},
                       {"lstWarpColumn", level.lstWarpColumn},
                       {"lstWarpLine", level.lstWarpLine},
                       {"lstAnswer", answers}})
      .Dump();
}

}  // namespace cabinet::flow
