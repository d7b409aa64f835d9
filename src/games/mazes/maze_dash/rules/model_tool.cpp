/*
 * Works out what a swipe does, and searches for a series of swipes that fills the board. Each
 * snake in turn is moved cell by cell, with item effects applied to whichever item list is passed
 * in, so the same code serves real moves, trial moves and the search. The path goes into the
 * pending lists and the bodies keep their cells, which lets a later swipe in the search carry on
 * from the last pending cell.
 */
#include "games/mazes/maze_dash/rules/model_tool.h"

namespace cabinet::maze_dash {
namespace {

using enum MazeDashItemTriggerCondition;

bool Holds(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// Pending cells count as taken, so a snake is blocked by its own new path and by the plans of
// those that moved before it.
bool IsTaken(const MazeDashModelTool::Players& players, int cell) {
  return std::ranges::any_of(players, [&](const MazeDashPlayerModel& player) {
    return Holds(player.lstPlayerBody, cell) || Holds(player.lstPlayerBodyTemp, cell);
  });
}

void AddPending(MazeDashPlayerModel& player, int cell) {
  player.lstPlayerBodyTemp.push_back(cell);
  player.lstDirectionTemp.push_back(player.direction);
}

bool OpensWithoutRelated(const MazeDashItemEffectData& effect) {
  return effect.RemovesSelf() && effect.itemTriggerCondition == RELATED_ITEM_ALL_DISAPPEAR;
}

}  // namespace

// Applies those effects of the item on pos that answer to this trigger, in the order of its kind.
// The item's presence is tested once, so effects listed after a DISAPPEAR still run. A turn
// changes the snake's direction at once, and a STOP listed after it is judged by the new
// direction.
ItemUse MazeDashModelTool::UseItemHandle(MazeDashPlayerModel& modelPlayer,
                                         std::vector<int>& lstItem, int pos,
                                         MazeDashItemTriggerCondition triggerCondition) const {
  ItemUse use;
  if (!Holds(lstItem, pos)) return use;
  const MazeDashLevelData& level = _modelMazeDash.levelData;
  const auto& effects = _modelMazeDash.KindAt(pos).lstItemEffectData;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (effects[i].itemTriggerCondition != triggerCondition) continue;
    const std::vector<int>& parameters = level.dicItemData.Find(pos)->lstItemEffectParam[i];
    switch (effects[i].itemEffect) {
      case MazeDashItemEffect::NONE: break;
      case MazeDashItemEffect::STOP:
        use.hasStopItem |= Holds(parameters, static_cast<int>(modelPlayer.direction));
        // Skips the mark below: being stopped changes nothing, so by itself it does not make a
        // swipe valid.
        continue;
      case MazeDashItemEffect::DISAPPEAR:
        RemoveItem(lstItem, pos, effects[i].itemEffectObject);
        break;
      case MazeDashItemEffect::CHANGE_DIRECTION:
        modelPlayer.direction = static_cast<MazeDashDirection>(parameters.front());
        use.dirChange = true;
        break;
      case MazeDashItemEffect::TRANSFER:
        if (const auto* exits = level.dicPosRelation.Find(pos); exits && !exits->empty()) {
          use.transferPos = exits->front();
        }
        break;
    }
    use.isValidUse = true;
  }
  return use;
}

void MazeDashModelTool::RemoveItem(std::vector<int>& lstItem, int pos,
                                   std::uint32_t effectObject) const {
  const auto& relations = _modelMazeDash.levelData.dicPosRelation;
  // The effect's object is a set of bits, so one effect can remove the item itself, its related
  // items or both.
  if (effectObject & SELF) std::erase(lstItem, pos);
  if (const auto* related = relations.Find(pos); related && (effectObject & RELATED_ITEM)) {
    for (int cell : *related) std::erase(lstItem, cell);
  }

  // One pass, judged on a copy: a lock that opens does not open another in the same step.
  const std::vector<int> present = lstItem;
  // A lock on cell 7 that lists keys on 3 and 9 stays while either is present and goes once both
  // have vanished. Items without a relation list are never removed here.
  std::erase_if(lstItem, [&](int cell) {
    const auto* keys = relations.Find(cell);
    return keys && std::ranges::find_first_of(*keys, present) == keys->end() &&
           std::ranges::any_of(_modelMazeDash.KindAt(cell).lstItemEffectData, OpensWithoutRelated);
  });
}

// The snakes move in list order and share one item list, so a key taken by the first can open the
// way for the second within the same swipe.
bool MazeDashModelTool::AchievePlayerMoveInfo(MazeDashDirection direction, Players& lstPlayerModel,
                                              std::vector<int>& lstItem) const {
  bool isValidOperation = false;
  for (MazeDashPlayerModel& player : lstPlayerModel) {
    player.direction = direction;
    isValidOperation |= MovePlayer(player, lstPlayerModel, lstItem);
    if (!player.lstPlayerBodyTemp.empty()) player.lstDirection.back() = direction;
  }
  return isValidOperation;
}

// The player must be an element of all, so that the cells added here are seen by IsTaken at the
// next step. Returns true for a used item as well as for a gained cell.
bool MazeDashModelTool::MovePlayer(MazeDashPlayerModel& player, const Players& all,
                                   std::vector<int>& lstItem) const {
  bool changed = false;
  int jumps = 0;
  // Each full round adds a cell that was not taken before, so the loop ends at the latest when no
  // free cell is left.
  while (true) {
    const ItemUse here = UseItemHandle(player, lstItem, player.LastCell(), THROUGH);
    if (here.hasStopItem) break;
    changed |= here.isValidUse;
    // If the exit is occupied, the snake goes on across the portal's cell. After a jump, the step
    // ahead is taken from the exit, since LastCell now gives that.
    if (here.transferPos && !IsTaken(all, *here.transferPos)) {
      AddPending(player, *here.transferPos);
      ++jumps;
    }

    auto next = GetNextPos(player.direction, player.LastCell());
    if (!next) break;
    // The item ahead is used before the snake is allowed to enter. One that both stops and
    // disappears is gone afterwards but still ends this swipe, and the swipe counts as a change
    // though no cell was gained.
    const ItemUse ahead = UseItemHandle(player, lstItem, *next, COLLISION);
    jumps += ahead.transferPos.has_value();
    changed |= ahead.isValidUse;
    if (ahead.hasStopItem) break;
    // The snake turns on the cell where it is, in front of the arrow, so the next cell has to be
    // worked out again from there.
    if (ahead.dirChange) next = GetNextPos(player.direction, player.LastCell());
    if (!next || IsTaken(all, *next)) break;

    if (here.dirChange || ahead.dirChange) {
      auto& directions =
          player.lstDirectionTemp.empty() ? player.lstDirection : player.lstDirectionTemp;
      directions.back() = player.direction;
    }
    AddPending(player, *next);
    changed = true;
  }
  // With 6 pending cells, 1 of them a jump, and a moveTime of 0.5, the speed is 5 / 0.5 = 10 cells
  // a second. Long and short paths thus take the same time.
  const auto steps = std::ssize(player.lstPlayerBodyTemp) - jumps;
  player.speed = static_cast<float>(steps / _modelMazeDash.configData.moveTime);
  return changed;
}

// Tries each direction on fresh copies, so the model is untouched. A swipe that only uses up an
// item is enough for the player not to be stuck.
bool MazeDashModelTool::IsStuck() const {
  return std::ranges::none_of(ALL_DIRECTIONS, [&](MazeDashDirection direction) {
    Players players = _modelMazeDash.lstPlayerModel;
    std::vector<int> items = _modelMazeDash.lstItem;
    return AchievePlayerMoveInfo(direction, players, items);
  });
}

// Searches from the model's present state and writes to the level record, not to the answer that
// the model is playing from. When nothing is found, the record's answer stays empty.
bool MazeDashModelTool::AchieveAnsterStep() {
  _modelMazeDash.levelData.staAnswer.clear();
  return TryEachDirection(_modelMazeDash.lstPlayerModel, _modelMazeDash.lstItem);
}

// Goes depth first and keeps the first success, which need not be the shortest answer. Directions
// are added while the calls return, last swipe first: for DOWN then RIGHT, RIGHT is pushed and
// then DOWN in front of it.
bool MazeDashModelTool::TryEachDirection(const Players& lstPlayerModel,
                                         const std::vector<int>& lstItem) {
  for (MazeDashDirection direction : ALL_DIRECTIONS) {
    if (!TryAchievePlayerMoveInfo(direction, lstPlayerModel, lstItem)) continue;
    _modelMazeDash.levelData.staAnswer.push_front(direction);
    return true;
  }
  return false;
}

// Snakes and items are taken by value, so each branch has its own state and a failed one leaves
// nothing to undo.
bool MazeDashModelTool::TryAchievePlayerMoveInfo(MazeDashDirection direction,
                                                 Players lstPlayerModel, std::vector<int> lstItem) {
  // Going on after a swipe that changed nothing would repeat the same position without end.
  if (!AchievePlayerMoveInfo(direction, lstPlayerModel, lstItem)) return false;
  // Pending cells pile up over the whole search, so they count all that it has filled.
  std::ptrdiff_t filled = 0;
  for (const auto& player : lstPlayerModel) filled += std::ssize(player.lstPlayerBodyTemp);
  // The model's needFillCount does not fall during the search, as only TakePendingCell lowers it,
  // so it is compared with the whole pile. If 22 cells are needed, swipes that gain 4 and then 18
  // reach it.
  return filled >= _modelMazeDash.needFillCount || TryEachDirection(lstPlayerModel, lstItem);
}

}  // namespace cabinet::maze_dash
