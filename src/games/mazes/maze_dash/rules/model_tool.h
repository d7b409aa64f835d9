#pragma once

#include "games/mazes/maze_dash/rules/maze_dash_model.h"

namespace cabinet::maze_dash {

/// What an item did to the snake that met it.
struct ItemUse {
  bool hasStopItem = false;
  bool dirChange = false;
  /// The exit of the portal.
  std::optional<int> transferPos;
  /// Whether it did anything besides stopping the snake.
  bool isValidUse = false;
};

/// The rules, over one model. Those that take snakes and items change only what they are given, so
/// they work on copies as well as on the model's own.
class MazeDashModelTool {
 public:
  using Players = std::vector<MazeDashPlayerModel>;

  explicit MazeDashModelTool(MazeDashModel& model) : _modelMazeDash(model) {}

  /// Nothing when the next cell is off the board or not floor.
  std::optional<int> GetNextPos(MazeDashDirection direction, int currPos) const {
    return _modelMazeDash.levelData.Neighbour(currPos, direction);
  }
  /// `LEFT` for a value that is no direction.
  static MazeDashDirection GetReverseDirection(MazeDashDirection direction) {
    const bool isKnown = std::ranges::count(ALL_DIRECTIONS, direction) > 0;
    return isKnown ? Turned(direction, 2) : MazeDashDirection::LEFT;
  }

  /// Applies those effects of the item on `pos`, if it is in `lstItem`, that have this trigger.
  ItemUse UseItemHandle(MazeDashPlayerModel& modelPlayer, std::vector<int>& lstItem, int pos,
                        MazeDashItemTriggerCondition triggerCondition) const;

  /// Works out one swipe into the snakes' pending cells, one snake after another, so that the
  /// earlier wins a cell that two would reach. A portal whose exit is taken carries nobody. Tells
  /// whether any snake moves or any item is used.
  bool AchievePlayerMoveInfo(MazeDashDirection direction, Players& lstPlayerModel,
                             std::vector<int>& lstItem) const;

  bool IsGameEnd() const { return _modelMazeDash.needFillCount < 1; }
  /// Whether no swipe would change anything.
  bool IsStuck() const;

  void BackUpModel() { _modelMazeDash.snapshot = _modelMazeDash; }
  void ResetModel() { static_cast<MazeDashState&>(_modelMazeDash) = _modelMazeDash.snapshot; }

  /// Searches depth first for swipes that win from the model's state, and makes them the level
  /// record's answer, which is left empty when there are none. Takes exponential time.
  bool AchieveAnsterStep();

 private:
  void RemoveItem(std::vector<int>& lstItem, int pos, std::uint32_t effectObject) const;
  bool MovePlayer(MazeDashPlayerModel& player, const Players& all, std::vector<int>& lstItem) const;
  bool TryEachDirection(const Players& lstPlayerModel, const std::vector<int>& lstItem);
  bool TryAchievePlayerMoveInfo(MazeDashDirection direction, Players lstPlayerModel,
                                std::vector<int> lstItem);

  MazeDashModel& _modelMazeDash;
};

}  // namespace cabinet::maze_dash
