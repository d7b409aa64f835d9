/*
 * Makes a maze level by playing it while it is being built. A draft shapes a blank board, scatters
 * snakes, keys and portals, then keeps taking the cheapest next swipe, which may bring a new item
 * into a snake's way. When no swipe is left, the unfilled cells are walled up and the result is
 * checked; after a failure, play returns to a saved moment and goes on from there. The level being
 * built lives inside the draft's model, so the rules and the outlook see each change to it at
 * once.
 */
#include "games/maze_dash/maker.h"

#include "games/maze_dash/picture.h"
#include "games/maze_dash/rating.h"

namespace cabinet::maze_dash {
namespace {

/// Walls may take this share of the floor.
constexpr double WALL_SHARE = 0.15;
constexpr int IDEAS_PER_SWIPE = 8;
constexpr int TRIES_PER_BOARD = 8;

/// Cuts corners, notches or a courtyard out of the board, alike on opposite sides.
void Shape(MazeDashLevelData& level, Random& random) {
  const int right = level.colCount - 1, bottom = level.rowCount - 1;
  const auto cut = [&](int x, int y) {
    const int cell = y * level.colCount + x;
    // The second cell is where a half turn takes the first: on 5 by 5, cell 0 goes with 24. With
    // its mirrored call, cutFour reaches up to four cells.
    level.lstMapData[cell] = level.lstMapData[level.CellCount() - 1 - cell] =
        MazeDashMapState::CANT_PASS;
  };
  const auto cutFour = [&](int x, int y) {
    cut(x, y);
    cut(right - x, y);
  };
  const int side = std::min(level.colCount, level.rowCount);
  if (side < 5) return;
  // 4 and 5 fall to the default and leave the board whole; 6 and 7 can come up only when the
  // shorter side is at least 7.
  switch (random.Range(0, side >= 7 ? 8 : 6)) {
    case 0: cutFour(0, 0); break;
    case 1: cut(random.Chance(0.5) ? 0 : right, 0); break;
    // On 6 by 6 this takes out the middle 2 by 2; on 5 by 5 the cuts all fall on one cell.
    case 2: cutFour(right / 2, bottom / 2); break;
    case 3: cutFour(right / 2, 0); break;
    case 6:
      cutFour(0, 0);
      cutFour(right / 2, bottom / 2);
      break;
    case 7:
      cutFour(0, 0);
      cutFour(1, 0);
      cutFour(0, 1);
      break;
    default: break;
  }
}

class Draft {
 public:
  Draft(const Recipe& recipe, Random& random)
      : _left(recipe),
        _random(random),
        _model(Started(MazeDashLevelData::Blank(recipe.rows, recipe.columns, 0))),
        _level(_model.levelData),
        _rules(_model) {
    Shape(_level, random);
    const auto floor = std::ranges::count(_level.lstMapData, MazeDashMapState::CAN_PASS);
    // Counted after the cuts and rounded: 36 cells of floor give 5.4, so 5 walls.
    _wallsLeft = static_cast<int>(floor * WALL_SHARE + 0.5);
    Scatter();
  }

  /// When play comes to a bad end, takes some swipes back and tries again from there.
  std::optional<MazeDashLevelData> Finish() {
    std::vector<Moment> history;
    for (int tries = 0; tries < TRIES_PER_BOARD; ++tries) {
      // The order counts: the rest is walled up only once the recipe is used up, and tidiness is
      // judged with those walls in place.
      if (PlayOn(history) && WallUpTheRest() && IsTidy()) return _level;
      if (history.empty()) break;
      // With 10 moments and a reach of 4, up to 3 are dropped and the next one is restored, so 1
      // to 4 swipes are undone. Short steps back are the likelier ones.
      const int reach = _random.Range(1, static_cast<int>(history.size()) + 1);
      history.resize(history.size() - _random.Range(0, reach));
      // The order of the fields must match Moment. Walls set by the failed try vanish too, as the
      // moment was saved before them.
      std::tie(_level, _now, _left, _wallsLeft) = std::move(history.back());
      history.pop_back();
    }
    return std::nullopt;
  }

 private:
  using Moment = std::tuple<MazeDashLevelData, Position, Recipe, int>;
  struct Placement {
    int cell;
    MazeDashLevelItemData item;
  };
  struct Step {
    std::optional<Placement> placement;
    Position after;
    int cutOff = 0;
    double cost = 0;
  };

  MazeDashLevelItemData Item(StandardItem id, MazeDashDirection arrow = {}) const {
    return MazeDashLevelItemData::Of(*_model.configData.dicItemData.Find(id), arrow);
  }

  int Distance(int a, int b) const {
    const int columns = _level.colCount;
    return std::abs(a / columns - b / columns) + std::abs(a % columns - b % columns);
  }

  /// Snakes, keys and portals are there from the start, apart from one another.
  void Scatter() {
    std::vector<int> used;
    // Draws until a floor cell lies at least that many steps from the used ones, so the board must
    // have room for the whole recipe.
    const auto pick = [&](int apart) {
      while (true) {
        const int cell = _random.Range(0, _level.CellCount());
        if (!_level.IsFloor(cell)) continue;
        const auto isNear = [&](int other) { return Distance(cell, other) < apart; };
        if (std::ranges::none_of(used, isNear)) return used.emplace_back(cell);
      }
    };
    if (_left.portals) {
      // A distance of 0 would also accept a used cell, so it suits only the very first draw; hence
      // portals come before snakes and keys.
      const int entry = pick(0), exit = pick(3);
      for (int cell : {entry, exit}) _level.dicItemData[cell] = Item(TRANSFER);
      _level.Relate(entry, exit);
    }
    for (int i = 0; i < _left.snakes; ++i) _level.lstPlayerData.push_back({pick(2)});
    for (int i = 0; i < _left.keys; ++i) {
      _keys.push_back(pick(2));
      _level.dicItemData[_keys.back()] = Item(KEY);
    }
    // The start position is read from the model, so this has to wait until the snakes and items
    // are in place.
    _model.Init();
    _now = Position::StartOf(_model);
  }

  /// Tells whether all of the recipe's items found a place before the snakes got stuck.
  bool PlayOn(std::vector<Moment>& history) {
    while (const auto step = BestStep()) {
      history.emplace_back(_level, _now, _left, _wallsLeft);
      Take(*step);
      // Each cell that is cut off will need a wall, so with more of them than walls left it is no
      // use to play on.
      if (step->cutOff > _wallsLeft) return false;
    }
    return _left.breakables + _left.arrows + _left.locks == 0;
  }

  std::optional<Step> BestStep() {
    std::vector<std::pair<MazeDashDirection, Position>> swipes;
    for (MazeDashDirection direction : ALL_DIRECTIONS) {
      Position after = _now;
      if (_rules.AchievePlayerMoveInfo(direction, after.snakes, after.items)) {
        swipes.emplace_back(direction, std::move(after));
      }
    }
    std::optional<Step> best;
    const auto consider = [&](std::optional<Step> step) {
      if (step && (!best || step->cost < best->cost)) best = std::move(step);
    };
    for (const auto& [direction, after] : swipes) consider(Weigh({std::nullopt, after}));
    // These ideas compete by cost with the plain swipes weighed above, so a step need not bring an
    // item.
    for (int i = 0; i < IDEAS_PER_SWIPE && !swipes.empty(); ++i) {
      const auto& [direction, after] = _random.Pick(swipes);
      if (const auto placement = Idea(after)) consider(Try(direction, *placement));
    }
    return best;
  }

  /// An item for one of the bare cells that a swipe would fill.
  std::optional<Placement> Idea(const Position& after) {
    const int index = _random.Range(0, _left.snakes);
    const MazeDashPlayerModel& snake = after.snakes[index];
    // The lists before and after the swipe differ by the cells that it fills: with sizes 4 and 7,
    // the step is 4, 5 or 6. Equal sizes mean that this snake did not move.
    const int first = static_cast<int>(_now.snakes[index].lstPlayerBodyTemp.size());
    const int last = static_cast<int>(snake.lstPlayerBodyTemp.size());
    if (first == last) return std::nullopt;
    const int step = _random.Range(first, last);
    const int cell = snake.lstPlayerBodyTemp[step];
    if (_level.dicItemData.Contains(cell)) return std::nullopt;

    std::vector<StandardItem> kinds;
    if (_wallsLeft > 0) kinds.push_back(NORMAL_WALL);
    if (_left.breakables > 0) kinds.push_back(BREAKABLE_WALL);
    if (_left.arrows > 0) kinds.push_back(DIRECTION);
    // A lock must stop a snake that is under way, and a key must still be out afterwards.
    if (_left.locks > 0 && step > first && HasKey(after)) kinds.push_back(LOCK);
    if (kinds.empty()) return std::nullopt;
    const StandardItem kind = _random.Pick(kinds);
    // One or three quarter turns, so that the arrow points across the snake's way.
    const int turn = _random.Chance(0.5) ? 1 : 3;
    const MazeDashDirection arrow = Turned(snake.lstDirectionTemp[step], turn);
    if (kind == DIRECTION && !_level.Neighbour(cell, arrow)) return std::nullopt;
    return Placement{cell, Item(kind, arrow)};
  }

  bool HasKey(const Position& position) const {
    return std::ranges::find_first_of(position.items, _keys) != position.items.end();
  }

  void Place(const Placement& placement) {
    _level.dicItemData[placement.cell] = placement.item;
    if (placement.item.itemId == LOCK) _level.dicPosRelation[placement.cell] = _keys;
  }

  std::optional<Step> Try(MazeDashDirection direction, const Placement& placement) {
    // The item must be in the level while the swipe is replayed and weighed, since both look at
    // the model. Removing it afterwards loses nothing, because Idea skips cells that already hold
    // an item.
    Place(placement);
    Position after = _now;
    after.items.push_back(placement.cell);
    std::optional<Step> step;
    if (_rules.AchievePlayerMoveInfo(direction, after.snakes, after.items)) {
      step = Weigh({placement, std::move(after)});
    }
    _level.dicItemData.Remove(placement.cell);
    _level.dicPosRelation.Remove(placement.cell);
    return step;
  }

  /// Cells that will go to waste cost most. The recipe's items are welcome, and chance does the
  /// rest.
  Step Weigh(Step step) {
    const Outlook outlook = Outlook::Of(_model, step.after);
    step.cutOff = outlook.cutOff;
    step.cost = outlook.cutOff + 0.8 * outlook.spareEnds + 1.2 * _random.Value();
    if (step.placement)
      step.cost += step.placement->item.itemId == NORMAL_WALL ? 0.45 : ItemCost(outlook);
    return step;
  }

  /// Falls as the room for the recipe's remaining items runs out, which spreads them over the
  /// level.
  double ItemCost(const Outlook& outlook) const {
    // With 2 breakables, 1 arrow and 1 lock to place, the sum is 5: at 66 open cells the cost is
    // 0.5 - 35 / 70 = 0, at 31 it is -0.5. Below zero, an item beats a plain swipe with the same
    // outlook and draw.
    return 0.5 - 7.0 * (_left.breakables + _left.arrows + 2 * _left.locks) / (outlook.open + 4);
  }

  void Take(const Step& step) {
    _now = step.after;
    if (!step.placement) return;
    // Try took the item out again after weighing it, so the chosen one has to be put back.
    Place(*step.placement);
    switch (step.placement->item.itemId) {
      case NORMAL_WALL: --_wallsLeft; break;
      case BREAKABLE_WALL: --_left.breakables; break;
      case DIRECTION: --_left.arrows; break;
      default: --_left.locks;
    }
  }

  /// Fails when too many cells are left, or one of them holds an item.
  bool WallUpTheRest() {
    std::vector<bool> filled(_level.CellCount());
    for (const MazeDashPlayerModel& snake : _now.snakes) {
      filled[snake.lstPlayerBody.front()] = true;
      for (int cell : snake.lstPlayerBodyTemp) filled[cell] = true;
    }
    for (int cell = 0; cell < _level.CellCount(); ++cell) {
      if (filled[cell] || !_level.IsFloor(cell) || IsWall(cell)) continue;
      // An unfilled cell with an item cannot become a wall, as that would lose a part of the
      // recipe.
      if (_level.dicItemData.Contains(cell) || --_wallsLeft < 0) return false;
      _level.dicItemData[cell] = Item(NORMAL_WALL);
    }
    return true;
  }

  bool IsWall(int cell) const {
    const MazeDashLevelItemData* item = _level.dicItemData.Find(cell);
    return item && item->itemId == NORMAL_WALL;
  }

  /// Every snake has a fair part, every arrow leads somewhere, and walls stand alone or in pairs.
  bool IsTidy() const {
    // With 36 cells and 2 snakes, each snake has to fill at least 6.
    const auto fairPart = static_cast<std::size_t>(_level.CellCount() / (3 * _left.snakes));
    for (const MazeDashPlayerModel& snake : _now.snakes) {
      if (snake.lstPlayerBodyTemp.size() < fairPart) return false;
    }
    for (const auto& [cell, item] : _level.dicItemData) {
      if (const auto arrow = item.Arrow(_model.KindAt(cell))) {
        // Idea made sure that the arrow has a neighbour, but a wall may have been put there since.
        if (IsWall(*_level.Neighbour(cell, *arrow))) return false;
      }
      const auto walls = std::ranges::count_if(ALL_DIRECTIONS, [&](MazeDashDirection direction) {
        const auto next = _level.Neighbour(cell, direction);
        return next && IsWall(*next);
      });
      // The middle one of three walls, in a line or round a corner, touches two others and fails.
      if (item.itemId == NORMAL_WALL && walls > 1) return false;
    }
    return true;
  }

  /// The recipe, less the items that have been put in the snakes' way.
  Recipe _left;
  int _wallsLeft = 0;
  Random& _random;
  MazeDashModel _model;
  // Refers into the model, which therefore has to be declared first.
  MazeDashLevelData& _level;
  MazeDashModelTool _rules;
  std::vector<int> _keys;
  Position _now;
};

}  // namespace

// Each call makes one outline and one scatter. When its tries run out the result is empty, and
// another call draws a new board.
std::optional<MazeDashLevelData> MakeLevel(const Recipe& recipe, Random& random) {
  return Draft(recipe, random).Finish();
}

}  // namespace cabinet::maze_dash
