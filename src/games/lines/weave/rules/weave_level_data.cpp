/*
 * Turns the JSON text of a level into `WeaveLineLevelData` and back. On reading, `ReadRows` checks
 * the shape and range of each list of segments, and a failed `Require` makes the whole level
 * unreadable. `WriteWeaveLevel` uses the same keys and the same flat entries, so a key changed on
 * one side must change on the other.
 */
#include "games/lines/weave/rules/weave_level_data.h"

#include "platform/base/json.h"

namespace cabinet::weave {
namespace {

using Rows = std::vector<std::vector<int>>;

/// A list of entries of `size` grid points each, the first two being a segment.
Rows ReadRows(const Json& json, const char* key, std::size_t size) {
  const Rows rows = json.Get<Rows>(key, {});
  for (const auto& row : rows) {
    // The size is checked first, since the next check reads `row[0]` and `row[1]`.
    Require(row.size() == size, "\"{}\" needs {} points in each entry", key, size);
    // A segment without length has a zero cross product with any other, so merging would take it
    // as parallel to whatever it touches.
    Require(row[0] != row[1], "\"{}\" has a segment without length", key);
    for (int point : row) {
      Require(point >= 0 && point < WeaveLineDefine::POINT_COUNT, "no grid point {}", point);
    }
  }
  return rows;
}

std::vector<Line> ReadLines(const Json& json, const char* key) {
  std::vector<Line> lines;
  for (const auto& row : ReadRows(json, key, 2)) lines.push_back({row[0], row[1]});
  // A missing key reads as an empty list and is refused here, whereas `lstTips` may be absent or
  // empty.
  Require(!lines.empty(), "\"{}\" is empty", key);
  return lines;
}

Json WriteLines(const std::vector<Line>& lines) {
  Json list = Json::Array();
  for (const Line& line : lines) list.Push(std::vector{line.first, line.second});
  return list;
}

}  // namespace

std::optional<WeaveLineLevelData> ParseWeaveLevel(std::string_view text) {
  return ReadJson(text, "@WeaveLineManager bad level", [](const Json& json) {
    WeaveLineLevelData level{.levelMode = json.Get("levelMode", WeaveLineLevelMode::NORAML),
                             .lstGoalLine = ReadLines(json, "lstGoalLine"),
                             .lstInitLine = ReadLines(json, "lstInitLine"),
                             .lstGuideMask = json.Get<std::vector<int>>("lstGuideMask", {})};
    for (const auto& row : ReadRows(json, "lstTips", 3)) {
      // An entry of 0, 2, 6 means dragging the segment 0-2 to point 6.
      level.lstTips.push_back({{row[0], row[1]}, row[2]});
    }
    return level;
  });
}

std::string WriteWeaveLevel(const WeaveLineLevelData& level) {
  Json tips = Json::Array();
  for (const auto& [line, point] : level.lstTips) {
    tips.Push(std::vector{line.first, line.second, point});
  }
  return Json::Object({{"levelMode", level.levelMode},
                       {"lstGoalLine", WriteLines(level.lstGoalLine)},
                       {"lstInitLine", WriteLines(level.lstInitLine)},
                       {"lstTips", tips},
                       {"lstGuideMask", level.lstGuideMask}})
      .Dump();
}

}  // namespace cabinet::weave
