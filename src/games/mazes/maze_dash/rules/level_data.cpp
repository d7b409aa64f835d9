/*
 * Builds items and blank levels, steps between cells, and keeps the relation lists that tie
 * portals to exits and locks to keys. An item's parameter lists run parallel to the effects of its
 * kind, so code that builds or reads them needs that kind at hand. Relation lists keep the order
 * in which cells were added, which matters because a portal uses the first.
 */
#include "games/mazes/maze_dash/rules/level_data.h"

namespace cabinet::maze_dash {
namespace {

void AddOnce(std::vector<int>& cells, int cell) {
  if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

}  // namespace

MazeDashLevelItemData MazeDashLevelItemData::Of(const MazeDashItemData& kind,
                                                MazeDashDirection arrow) {
  const bool isArrow = kind.FindEffect(MazeDashItemEffect::CHANGE_DIRECTION).has_value();
  MazeDashLevelItemData item{kind.itemId};
  for (const MazeDashItemEffectData& effect : kind.lstItemEffectData) {
    // Every effect gets a list, even if it stays empty, so that list i belongs to effect i.
    std::vector<int>& parameters = item.lstItemEffectParam.emplace_back();
    if (effect.itemEffect == MazeDashItemEffect::STOP) {
      // An arrow pointing RIGHT (0) gets Turned(RIGHT, 2) = LEFT (2), so only a snake travelling
      // left is stopped.
      parameters =
          isArrow ? std::vector{static_cast<int>(Turned(arrow, 2))} : std::vector{0, 1, 2, 3};
    } else if (effect.itemEffect == MazeDashItemEffect::CHANGE_DIRECTION) {
      parameters = {static_cast<int>(arrow)};
    }
  }
  return item;
}

std::optional<MazeDashDirection> MazeDashLevelItemData::Arrow(const MazeDashItemData& kind) const {
  const auto effect = kind.FindEffect(MazeDashItemEffect::CHANGE_DIRECTION);
  if (!effect) return std::nullopt;
  // Taken unchecked: the item must have a list for this effect with a direction in it, which Fits
  // makes sure of.
  return static_cast<MazeDashDirection>(lstItemEffectParam[*effect].front());
}

MazeDashLevelData MazeDashLevelData::Blank(int rows, int columns, int snakes) {
  MazeDashLevelData blank{.rowCount = rows, .colCount = columns};
  blank.lstMapData.resize(rows * columns, MazeDashMapState::CAN_PASS);
  blank.lstPlayerData.resize(snakes);
  return blank;
}

// Cell numbers run on from row to row, so sideways steps need a column test: with 5 columns, RIGHT
// from cell 4 would otherwise give cell 5, the start of the next row. Steps off the top or bottom
// fall outside 0 to CellCount() - 1, and that is tested before IsFloor indexes the map.
std::optional<int> MazeDashLevelData::Neighbour(int cell, MazeDashDirection direction) const {
  int next = -1;
  switch (direction) {
    case MazeDashDirection::RIGHT: next = (cell + 1) % colCount == 0 ? -1 : cell + 1; break;
    case MazeDashDirection::DOWN: next = cell + colCount; break;
    case MazeDashDirection::LEFT: next = cell % colCount == 0 ? -1 : cell - 1; break;
    case MazeDashDirection::UP: next = cell - colCount; break;
  }
  if (next < 0 || next >= CellCount() || !IsFloor(next)) return std::nullopt;
  return next;
}

void MazeDashLevelData::Relate(int a, int b) {
  AddOnce(dicPosRelation[a], b);
  AddOnce(dicPosRelation[b], a);
}

// Looks up with Find so that no entry is created for an unrelated cell. A list that loses its last
// cell stays behind empty, so readers must test for that before taking its front.
void MazeDashLevelData::Unrelate(int a, int b) {
  if (auto* related = dicPosRelation.Find(a)) std::erase(*related, b);
  if (auto* related = dicPosRelation.Find(b)) std::erase(*related, a);
}

// One-way, unlike Relate: the keys do not list their locks. Every item's kind must be in the
// configuration, since the lookup is dereferenced at once.
void MazeDashLevelData::RelateLocksToKeys(const MazeDashConfigData& config) {
  const auto cellsOf = [&](std::string_view name) {
    std::vector<int> cells;
    for (const auto& [cell, item] : dicItemData) {
      if (config.dicItemData.Find(item.itemId)->itemName == name) cells.push_back(cell);
    }
    return cells;
  };
  const std::vector<int> keys = cellsOf("KEY");
  for (int lock : cellsOf("LOCK")) {
    std::vector<int>& related = dicPosRelation[lock];
    for (int key : keys) AddOnce(related, key);
  }
}

}  // namespace cabinet::maze_dash
