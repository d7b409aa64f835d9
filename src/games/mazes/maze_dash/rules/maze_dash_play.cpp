/*
 * Plays a planned swipe out over time and compares it with the level's answer. StartMove has the
 * rules fill each snake's pending cells, Advance is then called until it names the last snake to
 * stop, and TrackAnswer follows once for that move. Hints and restarts replace the model's state,
 * after which the private ResetModel must bring the distances and the swipe count back in line
 * with it.
 */
#include "games/mazes/maze_dash/rules/maze_dash_play.h"

namespace cabinet::maze_dash {

MazeDashPlay::MazeDashPlay(MazeDashModel& model) : _model(model), _rules(model) { ResetModel(); }

// An empty distance means that the snake is at rest. Making the two counts equal puts play back on
// the answer's path.
void MazeDashPlay::ResetModel() {
  _lstMoveDistance.assign(_model.lstPlayerModel.size(), std::nullopt);
  _operationCount = _model.standardOperationCount;
}

bool MazeDashPlay::AllMoveComplete() const {
  return std::ranges::none_of(_lstMoveDistance, &std::optional<float>::has_value);
}

bool MazeDashPlay::StartMove(MazeDashDirection direction) {
  _currOperation = direction;
  // The plan removes items from this copy. The model's own list must stay whole, as Advance
  // removes items from it when the heads reach them.
  std::vector<int> items = _model.lstItem;
  _rules.AchievePlayerMoveInfo(direction, _model.lstPlayerModel, items);

  bool gains = false;
  for (MazeDashPlayerModel& player : _model.lstPlayerModel) {
    // Arrows turn the snake again as it reaches them.
    player.direction = direction;
    gains |= !player.lstPlayerBodyTemp.empty();
  }
  // A whole cell's start lets a snake that has no speed take its one step against what blocks it.
  std::ranges::fill(_lstMoveDistance, 1.f);
  // Narrower than the result of AchievePlayerMoveInfo, which is also true when a swipe only
  // affects an item.
  return gains;
}

std::optional<int> MazeDashPlay::Advance(float seconds) {
  for (int i = 0; i < std::ssize(_lstMoveDistance); ++i) {
    std::optional<float>& distance = _lstMoveDistance[i];
    if (!distance) continue;
    MazeDashPlayerModel& player = _model.lstPlayerModel[i];
    *distance += player.speed * seconds;
    // An empty optional compares less than any number, so the reset below also ends this loop. A
    // long step can take several cells: a distance of 2.5 takes two and keeps 0.5.
    while (distance >= 1.f) {
      // Comes before the test for pending cells, so that a snake which gains nothing, or has just
      // taken its last cell, still acts on the item that blocks it.
      const bool jumps = MeetItems(player);
      if (player.lstPlayerBodyTemp.empty()) {
        distance.reset();
        if (AllMoveComplete()) return i;
      } else {
        TakePendingCell(player);
        // A jump costs no distance, so the exit is taken in the same step. This agrees with
        // MovePlayer, which leaves jumps out of the speed.
        if (!jumps) *distance -= 1;
      }
    }
  }
  return std::nullopt;
}

bool MazeDashPlay::MeetItems(MazeDashPlayerModel& player) {
  using enum MazeDashItemTriggerCondition;
  const int head = player.lstPlayerBody.back();
  const auto exit = _rules.UseItemHandle(player, _model.lstItem, head, THROUGH).transferPos;
  // The plan skips an exit that is occupied, so a portal counts as entered only if its exit is the
  // next pending cell.
  if (!player.lstPlayerBodyTemp.empty() && exit == player.lstPlayerBodyTemp.front()) {
    _model.lstPassedTransfer.insert(_model.lstPassedTransfer.end(), {head, *exit});
    _model.lstPassedTransferDirection.push_back(player.direction);
    // Travelling RIGHT, the body breaks off at the right side of the entry and at the opposite
    // side of the exit.
    _model.lstPassedTransferDirection.push_back(_rules.GetReverseDirection(player.direction));
    // What lies beyond the entry is never touched.
    return true;
  }
  if (const auto next = _rules.GetNextPos(player.direction, head)) {
    // The result is dropped because the plan has already settled the path. What counts here is the
    // effect on the model's items and on the snake's direction.
    _rules.UseItemHandle(player, _model.lstItem, *next, COLLISION);
  }
  return false;
}

// Needs at least one pending cell. The cell and its direction move together, which keeps the two
// body lists the same length.
void MazeDashPlay::TakePendingCell(MazeDashPlayerModel& player) {
  const auto takeFirst = [](auto& from, auto& to) {
    to.push_back(from.front());
    from.erase(from.begin());
  };
  takeFirst(player.lstPlayerBodyTemp, player.lstPlayerBody);
  takeFirst(player.lstDirectionTemp, player.lstDirection);
  --_model.needFillCount;
}

bool MazeDashPlay::TrackAnswer() {
  // Lowered before the test below, so the last swipe of a hint no longer counts as tipping and is
  // backed up if it follows the answer.
  if (IsTipping()) --_model.tipStepCount;
  // The counts are equal only while every swipe has followed the answer. After 2 good swipes both
  // are 2; a stray one makes them 3 and 2, and from then on even the right direction is refused
  // until a reset.
  const bool follows = _operationCount == _model.standardOperationCount &&
                       !_model.staAnswer.empty() && _model.staAnswer.front() == _currOperation;
  ++_operationCount;
  if (!follows) return false;
  ++_model.standardOperationCount;
  _model.staAnswer.pop_front();
  if (!IsTipping()) _rules.BackUpModel();
  ++_model.guideStep;
  return true;
}

void MazeDashPlay::TipHandle() {
  _model.tipStepCount = _model.configData.tipStep;
  // The rules restore the model first, because the call after it takes the number of snakes and
  // the count of swipes from there.
  _rules.ResetModel();
  ResetModel();
}

std::optional<MazeDashDirection> MazeDashPlay::NextTipMove() const {
  // The answer may run out before the hint has played all its steps.
  if (!IsTipping() || _model.staAnswer.empty()) return std::nullopt;
  return _model.staAnswer.front();
}

void MazeDashPlay::ResetHandle() {
  _model.Init();
  // Replaces the snapshot with the fresh start; otherwise a hint would go back to a state from
  // before the restart.
  _rules.BackUpModel();
  ResetModel();
}

}  // namespace cabinet::maze_dash
