/*
 * Judges a level by playing it out. Explorer tries each swipe from a position on a copy of it,
 * drops those whose Outlook shows a lost game, and averages the rest into a chance of winning,
 * noting the shortest win on the way. Rating turns that chance and the length of the win into one
 * number.
 */
#include "games/maze_dash/rating.h"

#include <cmath>

namespace cabinet::maze_dash {
namespace {

// CLOSED comes first because a new vector of spots is filled with zeros, so a cell that nothing
// opens stays closed.
enum class Spot : char { CLOSED, OPEN, PORTAL, HEAD, SEEN };

std::vector<Spot> Spots(const MazeDashModel& model, const Position& position) {
  const MazeDashLevelData& level = model.levelData;
  std::vector<Spot> spots(level.CellCount());
  for (int cell = 0; cell < level.CellCount(); ++cell) {
    if (level.IsFloor(cell)) spots[cell] = Spot::OPEN;
  }
  // Only plain walls close a cell. Breakable walls, arrows, keys and locks stay open, whatever
  // state the position has them in.
  for (const auto& [cell, item] : level.dicItemData) {
    if (item.itemId == NORMAL_WALL) spots[cell] = Spot::CLOSED;
    if (item.itemId == TRANSFER) spots[cell] = Spot::PORTAL;
  }
  for (const MazeDashPlayerModel& snake : position.snakes) {
    for (int cell : snake.lstPlayerBody) spots[cell] = Spot::CLOSED;
    for (int cell : snake.lstPlayerBodyTemp) spots[cell] = Spot::CLOSED;
    spots[snake.LastCell()] = Spot::HEAD;
  }
  return spots;
}

bool IsOpen(Spot spot) { return spot == Spot::OPEN || spot == Spot::PORTAL; }

/// Follows every line of play that is not plainly lost.
class Explorer {
 public:
  explicit Explorer(MazeDashModel& model) : _model(model), _rules(model) {}

  double ChanceFrom(const Position& position) {
    double sum = 0;
    int choices = 0;
    for (MazeDashDirection direction : ALL_DIRECTIONS) {
      // Once the search gives up, the zeros returned here spoil the averages above, so Rating::Of
      // throws the result away.
      if (IsExhausted()) return 0;
      Position next = position;
      if (!_rules.AchievePlayerMoveInfo(direction, next.snakes, next.items)) continue;
      ++_positions;
      const Outlook outlook = Outlook::Of(_model, next);
      if (outlook.IsLost()) continue;
      ++choices;
      _line.push_back(direction);
      sum += outlook.open == 0 ? NoteWin() : ChanceFrom(next);
      _line.pop_back();
    }
    // Swipes that lose at once are not choices: one winning swipe beside one with a chance of 0.5
    // gives (1 + 0.5) / 2 = 0.75.
    return choices == 0 ? 0 : sum / choices;
  }

  bool IsExhausted() const { return _positions > MAX_POSITIONS; }

  Rating rating;

 private:
  static constexpr int MAX_POSITIONS = 20000;

  double NoteWin() {
    if (++rating.solutions == 1 || _line.size() < rating.shortest.size()) rating.shortest = _line;
    return 1;
  }

  const MazeDashModel& _model;
  MazeDashModelTool _rules;
  AnswerStack _line;
  int _positions = 0;
};

}  // namespace

Outlook Outlook::Of(const MazeDashModel& model, const Position& position) {
  const MazeDashLevelData& level = model.levelData;
  std::vector<Spot> spots = Spots(model, position);
  Outlook outlook{.open = static_cast<int>(std::ranges::count_if(spots, IsOpen))};

  std::vector<int> reached;
  reached.reserve(spots.size());
  for (const MazeDashPlayerModel& snake : position.snakes) reached.push_back(snake.LastCell());
  const auto reach = [&](int cell) {
    if (!IsOpen(spots[cell])) return;
    // A portal goes in as ~cell, which is below zero even for cell 0, so that the loop knows to
    // follow its partner as well.
    reached.push_back(spots[cell] == Spot::PORTAL ? ~cell : cell);
    spots[cell] = Spot::SEEN;
  };
  int ends = 0;
  // The list is both queue and tally: it starts with the heads and grows while the loop runs,
  // hence the index.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const bool isPortal = reached[i] < 0;
    const int cell = isPortal ? ~reached[i] : reached[i];
    int ways = isPortal;
    if (isPortal) reach(level.dicPosRelation.Find(cell)->front());
    for (MazeDashDirection direction : ALL_DIRECTIONS) {
      const auto next = level.Neighbour(cell, direction);
      if (!next || spots[*next] == Spot::CLOSED) continue;
      ++ways;
      reach(*next);
    }
    // A cell with fewer than two ways is a dead end. Heads and cells already seen still count as
    // ways, since a snake may come from there.
    ends += spots[cell] != Spot::HEAD && ways < 2;
  }
  const int snakes = static_cast<int>(position.snakes.size());
  // The heads are in the list too: with 10 open cells, 2 snakes and 9 reached, 7 open cells were
  // found and 3 are cut off.
  outlook.cutOff = outlook.open + snakes - static_cast<int>(reached.size());
  outlook.spareEnds = std::max(0, ends - snakes);
  return outlook;
}

std::optional<Rating> Rating::Of(MazeDashModel& model) {
  Explorer explorer(model);
  explorer.rating.chance = explorer.ChanceFrom(Position::StartOf(model));
  if (explorer.IsExhausted() || explorer.rating.solutions == 0) return std::nullopt;
  return explorer.rating;
}

double Rating::Difficulty() const {
  // A chance of 0.25 and 8 swipes give (200 + 120) / 100 = 3.2. The chance must be above zero,
  // which Rating::Of ensures by refusing levels without a solution.
  return std::round(-100 * std::log2(chance) + 15.0 * shortest.size()) / 100;
}

}  // namespace cabinet::maze_dash
