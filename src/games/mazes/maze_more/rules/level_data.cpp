/*
 * Turns the JSON text of a frog maze level into a `MazeMoreLevelData`, with a small reader for
 * each kind of record that FromJson passes to `GetList`. Absent numbers and strings fall back to
 * zero or empty. Records are filled by position, so the arguments must stay in the order of the
 * struct's members.
 */
#include "games/mazes/maze_more/rules/level_data.h"

#include "platform/base/json.h"

namespace cabinet::maze_more {
namespace {

using Numbers = std::vector<int>;

// Keeps an absent list apart from an empty one: no member gives nothing, while [] gives an empty
// vector.
std::optional<Numbers> ReadCells(const Json& json, std::string_view member) {
  return json.Find(member) ? std::optional(json.Get<Numbers>(member)) : std::nullopt;
}

MzemMoreMap ReadPassage(const Json& json) {
  return {json.Get("start", Numbers()), json.Get("end", Numbers())};
}

MonsterData ReadPoint(const Json& json) { return {json.Get("x", 0), json.Get("y", 0)}; }

IceFloor ReadIce(const Json& json) {
  return {json.Get("x", 0), json.Get("y", 0), json.Get("type", 0), json.Get("highType", 0)};
}

TrapsData ReadTrap(const Json& json) {
  const auto end = [&](std::string_view member) {
    // A trap without this end gets an `IceFloor` of zeros, the same as an end written with zeros.
    return json.Find(member) ? ReadIce(json[member]) : IceFloor();
  };
  return {json.Get<std::string>("direction", ""),
          end("startPon"),
          end("endPon"),
          json.Get("startTime", 0.0),
          json.Get("intervalTime", 0.0),
          json.Get("speed", 0.0)};
}

}  // namespace

std::optional<MazeMoreLevelData> MazeMoreLevelData::FromJson(std::string_view text) {
  return ReadJson(text, "@MazeMoreLevelData bad level", [](const Json& json) {
    return MazeMoreLevelData{json.Get("width", 0),
                             json.Get("height", 0),
                             ReadCells(json, "botnIndex"),
                             ReadCells(json, "endIndex"),
                             json.GetList("mazeMapData", ReadPassage),
                             json.GetList("MonstersData", ReadPoint),
                             json.GetList("IceFloorData", ReadIce),
                             json.GetList("TrapsDatas", ReadTrap),
                             json.GetList("PassPath", ReadPoint),
                             json.Get("OnMask", 0)};
  });
}

}  // namespace cabinet::maze_more
