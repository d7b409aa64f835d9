/*
 * Converts levels between rows of text and level data, and wraps a level in a model that is ready
 * for play. Reading goes cell by cell, and pairs portals and ties locks to keys only after the
 * whole grid is read. Writing works in layers: ground first, items over it, snakes last.
 */
#include "games/maze_dash/picture.h"

namespace cabinet::maze_dash {
namespace {

/// By item id.
constexpr std::string_view ITEM_LETTERS = " #x>OkL";

}  // namespace

MazeDashLevelData FromPicture(const std::vector<std::string_view>& rows) {
  const MazeDashConfigData config = MazeDashConfigData::Standard();
  auto level = MazeDashLevelData::Blank(std::ssize(rows), std::ssize(rows.front()), 0);
  std::vector<int> portals;
  for (int cell = 0; cell < level.CellCount(); ++cell) {
    const char letter = rows[cell / level.colCount][cell % level.colCount];
    if (letter == '_') {
      level.lstMapData[cell] = MazeDashMapState::CANT_PASS;
    } else if (letter >= '1' && letter <= '9') {
      // The digit picks the snake, so snakes can be met in any order: a 2 read first makes room
      // for two, and the 1 fills in its cell later.
      const std::size_t snake = letter - '1';
      level.lstPlayerData.resize(std::max(level.lstPlayerData.size(), snake + 1));
      level.lstPlayerData[snake].initIndex = cell;
    } else if (const auto way = ARROW_LETTERS.find(letter); way != ARROW_LETTERS.npos) {
      level.dicItemData[cell] =
          MazeDashLevelItemData::Of(*config.dicItemData.Find(DIRECTION), ALL_DIRECTIONS[way]);
    } else if (const auto id = ITEM_LETTERS.find(letter); id != ITEM_LETTERS.npos) {
      level.dicItemData[cell] = MazeDashLevelItemData::Of(*config.dicItemData.Find(id));
      if (id == TRANSFER) portals.push_back(cell);
    }
  }
  // Two portals give one pair; an odd one at the end stays without a partner.
  for (std::size_t i = 1; i < portals.size(); i += 2) level.Relate(portals[i - 1], portals[i]);
  level.RelateLocksToKeys(config);
  return level;
}

std::string ToPicture(const MazeDashLevelData& level) {
  const MazeDashConfigData config = MazeDashConfigData::Standard();
  std::string picture;
  for (int cell = 0; cell < level.CellCount(); ++cell) picture += level.IsFloor(cell) ? '.' : '_';
  for (const auto& [cell, item] : level.dicItemData) {
    const auto arrow = item.Arrow(*config.dicItemData.Find(item.itemId));
    picture[cell] = arrow ? ARROW_LETTERS[static_cast<int>(*arrow)] : ITEM_LETTERS[item.itemId];
  }
  char number = '1';
  for (const auto& [cell] : level.lstPlayerData) picture[cell] = number++;
  return picture;
}

MazeDashModel Started(MazeDashLevelData level) {
  MazeDashModel model;
  model.configData = MazeDashConfigData::Standard();
  model.levelData = std::move(level);
  model.Init();
  // Taken last, so that the snapshot holds what Init has set up.
  model.snapshot = model;
  return model;
}

}  // namespace cabinet::maze_dash
