#pragma once

#include "core/model_base.h"
#include "games/mazes/maze_dash/rules/level_data.h"
#include "platform/base/singleton.h"

namespace cabinet::maze_dash {

/// One snake.
struct MazeDashPlayerModel {
  /// From the starting cell to the head. Cells never leave a body.
  std::vector<int> lstPlayerBody;
  /// For each body cell, the direction in which the snake left it, or entered it if it has not
  /// left.
  std::vector<MazeDashDirection> lstDirection;
  /// The cells that the current swipe will add, in order, and their directions.
  std::vector<int> lstPlayerBodyTemp;
  std::vector<MazeDashDirection> lstDirectionTemp;
  /// Cells a second in the current swipe.
  float speed = 0;
  MazeDashDirection direction = MazeDashDirection::RIGHT;

  /// Where the head will be once the pending cells are taken in.
  int LastCell() const {
    return lstPlayerBodyTemp.empty() ? lstPlayerBody.back() : lstPlayerBodyTemp.back();
  }
  bool operator==(const MazeDashPlayerModel&) const = default;
};

/// All that swipes change, and so all that a snapshot holds.
struct MazeDashState {
  std::vector<MazeDashPlayerModel> lstPlayerModel;
  /// The cells whose items are still there.
  std::vector<int> lstItem;
  int needFillCount = 0;
  /// The portals passed, in pairs: entry, then exit.
  std::vector<int> lstPassedTransfer;
  /// For each of them, the side of the cell at which the body breaks off.
  std::vector<MazeDashDirection> lstPassedTransferDirection;
  /// What is left of the level's answer.
  AnswerStack staAnswer;

  bool operator==(const MazeDashState&) const = default;
};

/// A level in play. Its rules are in `MazeDashModelTool`.
class MazeDashModel : public ModelBase, public MazeDashState, public Singleton<MazeDashModel> {
 public:
  /// Starts `levelData`, which must fit `configData`.
  void Init();
  /// Drops the state of play and the snapshot; the two records stay.
  void Dispose() override;

  /// The kind of the item that the level has on the cell, whether or not it is still there.
  const MazeDashItemData& KindAt(int cell) const;

  MazeDashConfigData configData;
  MazeDashLevelData levelData;
  int mode = 0, level = 0;
  /// How many swipes have followed the answer.
  int standardOperationCount = 0;
  /// How many swipes the running hint has yet to play.
  int tipStepCount = 0;
  int guideStep = 0;
  /// Where a hint goes back to.
  MazeDashState snapshot;
};

}  // namespace cabinet::maze_dash
