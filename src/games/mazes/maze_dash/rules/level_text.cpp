// Reading, writing and checking a `MazeDashLevelData`.

#include <set>

#include "games/mazes/maze_dash/rules/level_data.h"
#include "games/mazes/maze_dash/rules/nested_json.h"

namespace cabinet::maze_dash {
namespace {

MazeDashLevelDecorationData ReadDecoration(const Json& json) {
  const Json& position = json["decorationPos"];
  return {json.Get<int>("decorationType"), {position.Get<float>("x"), position.Get<float>("y")}};
}

Json WriteDecoration(const MazeDashLevelDecorationData& decoration) {
  const Vec2 at = decoration.decorationPos;
  return Json::Object({{"decorationType", decoration.decorationType},
                       {"decorationPos", Json::Object({{"x", at.x}, {"y", at.y}})}});
}

MazeDashLevelItemData ReadItem(const Json& json) {
  return {json.Get<std::uint32_t>("itemId"),
          json.Get<std::vector<std::vector<int>>>("lstItemEffectParam")};
}

Json WriteItem(const MazeDashLevelItemData& item) {
  return Json::Object({{"itemId", item.itemId}, {"lstItemEffectParam", item.lstItemEffectParam}});
}

MazeDashLevelPlayerData ReadPlayer(const Json& json) { return {json.Get<int>("initIndex")}; }

Json WritePlayer(const MazeDashLevelPlayerData& player) {
  return Json::Object({{"initIndex", player.initIndex}});
}

std::vector<int> ReadCells(const Json& json) { return json.As<std::vector<int>>(); }

// Lets values that Json takes directly go through the same list and map writers as records, which
// need a function for each element.
constexpr auto WRITE_PLAIN = [](const auto& value) { return Json(value); };

// Checks what can be judged without a configuration. The first failure ends the check with an
// error.
void RequireOnBoard(const MazeDashLevelData& data) {
  for (int side : {data.rowCount, data.colCount}) {
    // The sides come first because the later checks rest on their product, which this keeps
    // between 1 and MAX_SIDE squared.
    Require(side >= 1 && side <= MazeDashDefine::MAX_SIDE, "a side of {} cells", side);
  }
  // A board of 3 rows and 4 columns needs exactly 12 map entries. Once this holds, any cell that
  // passes the check below is also a valid index for IsFloor.
  Require(std::ssize(data.lstMapData) == data.CellCount(), "the map has {} cells instead of {}",
          data.lstMapData.size(), data.CellCount());
  const auto check = [&](int cell) {
    Require(cell >= 0 && cell < data.CellCount(), "cell {} is off the board", cell);
  };
  for (const auto& player : data.lstPlayerData) check(player.initIndex);
  for (const auto& [cell, item] : data.dicItemData) check(cell);
  for (const auto& [cell, related] : data.dicPosRelation) {
    check(cell);
    // The related cells need the check as much as the cell that owns the list, since a portal's
    // exit is used as a cell in its own right.
    std::ranges::for_each(related, check);
  }
}

// Makes sure that play can look up each item's kind and parameters without checking again. KindAt
// and UseItemHandle dereference and index on the strength of this.
void RequireFit(const MazeDashLevelData& data, const MazeDashConfigData& config) {
  Require(data.playerColorIndex >= 0 && data.playerColorIndex < config.colorCount,
          "unknown colour {}", data.playerColorIndex);
  for (const auto& [cell, item] : data.dicItemData) {
    const MazeDashItemData* kind = config.dicItemData.Find(item.itemId);
    Require(kind, "unknown item {} on cell {}", item.itemId, cell);
    // Parameters are found by the index of the effect, so there must be at least as many lists as
    // effects. Extra lists do no harm, as no effect leads to them.
    Require(item.lstItemEffectParam.size() >= kind->lstItemEffectData.size(),
            "the item on cell {} lacks parameters", cell);
    for (std::size_t i = 0; i < kind->lstItemEffectData.size(); ++i) {
      // Only a turn takes the front of its list and casts it to a direction. A STOP searches its
      // list instead, so an empty one just stops nothing.
      if (kind->lstItemEffectData[i].itemEffect != MazeDashItemEffect::CHANGE_DIRECTION) continue;
      const std::vector<int>& to = item.lstItemEffectParam[i];
      Require(!to.empty() && EnumFromInt<MazeDashDirection>(to.front()),
              "the arrow on cell {} points nowhere", cell);
    }
  }
}

// Each of these would make the count of cells to fill come out wrong.
void RequirePlayable(const MazeDashLevelData& data, const MazeDashConfigData& config) {
  // Has to come first: the lookups below dereference the kind of each item, which is known to
  // exist only after this.
  RequireFit(data, config);
  // A cell that a snake can occupy: floor, without a permanent item. Init counts the cells to fill
  // by the same two conditions.
  const auto canFill = [&](int cell) {
    const MazeDashLevelItemData* item = data.dicItemData.Find(cell);
    return data.IsFloor(cell) && !(item && config.dicItemData.Find(item->itemId)->IsPermanent());
  };
  Require(!data.lstPlayerData.empty(), "there is no snake");
  std::set<int> starts;
  for (const auto& [cell] : data.lstPlayerData) {
    // The insertion fails for a cell that is already in the set, so two snakes cannot share a
    // start. Init subtracts one cell for each snake, and a shared start would be subtracted twice.
    Require(canFill(cell) && starts.insert(cell).second, "no room for a snake on cell {}", cell);
  }
  for (const auto& [cell, item] : data.dicItemData) {
    // Init subtracts permanent items from the number of floor cells, so one that stood off the
    // floor would be taken away without ever having been counted.
    Require(data.IsFloor(cell), "the item on cell {} has no floor", cell);
    const std::vector<int>* exits = data.dicPosRelation.Find(cell);
    // A portal without an exit is allowed: it sends the snake nowhere, and the snake moves on
    // across it.
    if (!exits || exits->empty()) continue;
    if (config.dicItemData.Find(item.itemId)->FindEffect(MazeDashItemEffect::TRANSFER)) {
      // Only the first related cell is tested because only that one is used as the exit. The
      // planned move enters it without asking whether it is floor, so this has to be settled here.
      Require(canFill(exits->front()), "the portal on cell {} leads into a wall", cell);
    }
  }
}

// Turns a check that reports by throwing into a yes or no. Only a DataError means a bad level; any
// other exception goes on to the caller.
bool Passes(auto require, const MazeDashLevelData& data, const MazeDashConfigData& config) {
  try {
    require(data, config);
    return true;
  } catch (const DataError& error) {
    Log::Error("@MazeDashLevelData bad level {}_{}: {}", data.mode, data.level, error.what());
    return false;
  }
}

}  // namespace

std::optional<MazeDashLevelData> MazeDashLevelData::FromJson(std::string_view text) {
  // The lists are stored as text that itself holds JSON, because ToJson dumps each one before
  // placing it in the outer object. They are therefore read through the nested helpers, while the
  // plain numbers are read directly.
  return ReadJson(text, "@MazeDashLevelData bad level", [](const Json& json) {
    // Read as a vector first and copied into the deque below. The order is kept, so the first
    // stored direction is the next swipe.
    const auto answer = nested::Read(json, "lstAnswer").As<std::vector<MazeDashDirection>>();
    // The values are matched to the members by position, so their order must follow the
    // declaration of MazeDashLevelData. Swapping two of the integers would still compile.
    MazeDashLevelData data{json.Get<int>("mode"),
                           json.Get<int>("level"),
                           json.Get<int>("rowCount"),
                           json.Get<int>("colCount"),
                           nested::Read(json, "lstDecoration").AsList(ReadDecoration),
                           nested::Read(json, "lstMapData").As<std::vector<MazeDashMapState>>(),
                           nested::ReadMap<int>(json, "dicItemData", ReadItem),
                           json.Get<int>("playerColorIndex"),
                           nested::Read(json, "lstPlayerData").AsList(ReadPlayer),
                           nested::ReadMap<int>(json, "dicPosRelation", ReadCells),
                           {answer.begin(), answer.end()}};
    // Runs inside the callback so that a cell off the board is handled by ReadJson in the same way
    // as malformed text.
    RequireOnBoard(data);
    return data;
  });
}

// The names and the nesting must match what FromJson reads. The answer is a case to watch: the
// member is staAnswer, but its field is lstAnswer.
std::string MazeDashLevelData::ToJson() const {
  return Json::Object({{"mode", mode},
                       {"level", level},
                       {"rowCount", rowCount},
                       {"colCount", colCount},
                       {"lstDecoration", nested::WriteList(lstDecoration, WriteDecoration).Dump()},
                       {"lstMapData", Json(lstMapData).Dump()},
                       {"dicItemData", nested::WriteMap(dicItemData, WriteItem)},
                       {"playerColorIndex", playerColorIndex},
                       {"lstPlayerData", nested::WriteList(lstPlayerData, WritePlayer).Dump()},
                       {"dicPosRelation", nested::WriteMap(dicPosRelation, WRITE_PLAIN)},
                       {"lstAnswer", nested::WriteList(staAnswer, WRITE_PLAIN).Dump()}})
      .Dump();
}

// Enough for looking up items, but it accepts a level without snakes or with items off the floor.
bool MazeDashLevelData::Fits(const MazeDashConfigData& config) const {
  return Passes(RequireFit, *this, config);
}

bool MazeDashLevelData::IsPlayable(const MazeDashConfigData& config) const {
  return Passes(RequirePlayable, *this, config);
}

}  // namespace cabinet::maze_dash
