/*
 * Sets up and clears the state of a level in play. Both records must be filled in, and fit each
 * other, before Init runs, because it already looks up the kind of every item. Init leaves the
 * snapshot alone, so a caller that wants hints to return to the new start must back up the model
 * afterwards.
 */
#include "games/mazes/maze_dash/rules/maze_dash_model.h"

namespace cabinet::maze_dash {

void MazeDashModel::Init() {
  mode = levelData.mode;
  level = levelData.level;
  standardOperationCount = tipStepCount = guideStep = 0;

  // Replaces the whole state at once; members not named here become empty or zero, so nothing of
  // an earlier game survives. The snakes must be added after this.
  MazeDashState::operator=
      ({.lstItem = levelData.dicItemData.Keys(), .staAnswer = levelData.staAnswer});
  for (const auto& [cell] : levelData.lstPlayerData) {
    lstPlayerModel.push_back({{cell}, {MazeDashDirection::RIGHT}});
  }
  const auto floor = std::ranges::count(levelData.lstMapData, MazeDashMapState::CAN_PASS);
  const auto walls =
      std::ranges::count_if(lstItem, [&](int cell) { return KindAt(cell).IsPermanent(); });
  // Starting cells are already filled. A 5 × 5 board that is all floor, with 2 permanent items and
  // 1 snake, leaves 25 - 2 - 1 = 22.
  needFillCount = static_cast<int>(floor - walls - std::ssize(lstPlayerModel));
}

void MazeDashModel::Dispose() {
  MazeDashState::operator=({});
  snapshot = {};
  ModelBase::Dispose();
}

// Reads the level record and not lstItem, so it still answers after an item has vanished. The cell
// must have an item in the level, as neither lookup is checked.
const MazeDashItemData& MazeDashModel::KindAt(int cell) const {
  return *configData.dicItemData.Find(levelData.dicItemData.Find(cell)->itemId);
}

}  // namespace cabinet::maze_dash
