/*
 * Finds the ways to fill a board with snakes of given start and length, by depth-first search.
 * Cells, marks and moves are held as 128-bit sets. The searcher first turns the level into such
 * sets, then moves one head at a time and goes on only from positions that pass three tests.
 * Heads, free cells and paths are shared by the whole recursion, so each call must put back what
 * it changed. Solutions, forks and chance gather in one survey, from which the difficulty follows.
 */
#include "games/color_fill/fill_search.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "games/colourfill/color_fill/rules/arrows.h"
#include "platform/base/data_error.h"

namespace cabinet::colorfill {
namespace {

/// A set of cells. Each row is followed by an unused bit, so that shifts do not wrap around.
using Bits = unsigned __int128;
constexpr int BIT_COUNT = 128;

Bits Bit(int bit) { return Bits{1} << bit; }
int Count(Bits bits) {
  return std::popcount(static_cast<std::uint64_t>(bits)) +
         std::popcount(static_cast<std::uint64_t>(bits >> 64));
}
int Lowest(Bits bits) {
  const auto low = static_cast<std::uint64_t>(bits);
  return low ? std::countr_zero(low)
             : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

class Searcher {
 public:
  Searcher(const LevelData& level, const std::vector<Snake>& snakes, SearchLimits limits)
      : _columns(level.maxCol), _limits(limits) {
    // With 11 columns a row takes 12 bits, so 10 rows use 120 and 11 rows would need 132.
    Require((_columns + 1) * level.maxRow < BIT_COUNT, "the board is too large to search");
    for (const Grid& grid : level.lstGridData) {
      if (grid.colorType != ColorType::NONE) _free |= Bit(BitOf(grid.idx));
    }
    // Counted before the starts are taken out, so it includes them. `ReadMarks` needs `_free`
    // filled as well, or it would find no exits.
    _survey.cells = Count(_free);
    ReadMarks(level);
    for (const Snake& snake : snakes) {
      _heads.push_back({BitOf(snake.start), snake.length - 1});
      _paths.push_back({snake.start});
      _free &= ~Bit(BitOf(snake.start));
    }
  }

  Survey Run() {
    if (IsHopeful()) _survey.chance = Explore(-1);
    return std::move(_survey);
  }

 private:
  struct Head {
    int bit, toGo;
    bool isPastLock = false;
  };

  // With 3 columns, cell 3 opens the second row and gets bit 4, while bit 3 stays unused.
  // `IndexOf` turns 4 back into 3.
  int BitOf(int index) const { return index + index / _columns; }
  int IndexOf(int bit) const { return bit - bit / (_columns + 1); }
  // The result can hold unused bits and blocked cells, so callers mask it.
  Bits Around(Bits cells) const {
    return cells << 1 | cells >> 1 | cells << (_columns + 1) | cells >> (_columns + 1);
  }

  void ReadMarks(const LevelData& level) {
    for (const Grid& grid : level.lstGridData) {
      const int bit = BitOf(grid.idx);
      if (level.IsKeyGrid(grid.idx)) _keys |= Bit(bit);
      if (level.IsLockGrid(grid.idx)) _locks |= Bit(bit);
      if (level.IsLimitNumGrid(grid.idx)) {
        // The head's `toGo` just before it enters the cell: in a path of 5, place 3 is entered
        // with 2 to go. It is at least 1, which leaves 0 free to mean no number.
        _toGoOnEntry[bit] =
            std::ranges::count(level.lstGridData, grid.colorType, &Grid::colorType) - grid.pt;
      }
      for (Bits near = Around(Bit(bit)) & _free; near; near &= near - 1) {
        const int next = IndexOf(Lowest(near));
        if (DoArrowsAllow(level.ArrowAt(grid.idx), level.ArrowAt(next),
                          level.Place(next) - level.Place(grid.idx))) {
          _exits[bit] |= Bit(Lowest(near));
        }
      }
    }
  }

  Bits MovesOf(const Head& head) const {
    // Paths can wait for each other at the locks, but none can fetch a key from behind one.
    Bits moves = _exits[head.bit] & _free & ~(head.isPastLock ? _keys : 0);
    for (Bits rest = moves; rest; rest &= rest - 1) {
      const int wanted = _toGoOnEntry[Lowest(rest)];
      if (wanted != 0 && wanted != head.toGo) moves &= ~Bit(Lowest(rest));
    }
    return moves;
  }

  bool IsHopeful() const { return HasFewDeadEnds() && CanReachAll() && DoRegionsAddUp(); }

  bool HasFewDeadEnds() const {
    Bits ways = _free;
    int moving = 0;
    for (const Head& head : _heads) {
      if (head.toGo == 0) continue;
      ways |= Bit(head.bit);
      ++moving;
    }
    const Bits a = ways << 1, b = ways >> 1, c = ways << (_columns + 1), d = ways >> (_columns + 1);
    // What remains are free cells with fewer than two ways: no pair left and right, above and
    // below, or round a corner. Each must be the end of a path, and a snake has one end to give.
    return Count(_free & ~((a & b) | (c & d) | ((a | b) & (c | d)))) <= moving;
  }

  bool CanReachAll() const {
    Bits reached = 0;
    for (const Head& head : _heads) {
      if (head.toGo == 0) continue;
      // Past the first move this ignores arrows, numbers and other snakes, so it can overrate a
      // snake's reach but not underrate it.
      Bits reach = MovesOf(head), before = 0;
      for (int step = 1; step < head.toGo && reach != before; ++step) {
        before = reach;
        reach |= Around(reach) & _free;
      }
      if (Count(reach) < head.toGo) return false;
      reached |= reach;
    }
    return reached == _free;
  }

  /// A snake stays in the region that it enters, so some of those beside one must fill it exactly.
  bool DoRegionsAddUp() const {
    if (_heads.size() == 1) return true;
    for (Bits rest = _free; rest;) {
      Bits region = Bit(Lowest(rest));
      for (Bits before = 0; region != before; region |= Around(region) & rest) before = region;
      // Bit n is set when some of the snakes add up to n cells. Snakes with 3 and 5 to go give 0,
      // 3, 5 and 8, so a region of 4 is lost.
      Bits sums = 1;
      for (const Head& head : _heads) {
        if (_exits[head.bit] & region) sums |= sums << head.toGo;
      }
      if (!(sums & Bit(Count(region)))) return false;
      rest &= ~region;
    }
    return true;
  }

  /// A snake that has no choice, or else the one in hand, or else the shortest.
  int ChooseSnake(int inHand) const {
    int best = -1;
    for (int snake = 0; snake < std::ssize(_heads); ++snake) {
      const Head& head = _heads[snake];
      if (head.toGo == 0) continue;
      if (Count(MovesOf(head)) <= 1) return snake;
      if (best < 0 || head.toGo < _heads[best].toGo) best = snake;
    }
    return inHand >= 0 && _heads[inHand].toGo > 0 ? inHand : best;
  }

  /// Gives the chance of winning from here.
  double Explore(int inHand) {
    // `CanReachAll` has already failed any full board with a snake unfinished, and any open one
    // without a snake left to move. So `ChooseSnake` finds one below.
    if (!_free) {
      _survey.solutions.push_back(_paths);
      return 1;
    }
    if (--_limits.steps < 0 || std::ssize(_survey.solutions) > _limits.solutions) {
      _survey.isWhole = false;
      return 0;
    }
    const int snake = ChooseSnake(inHand);
    const Head head = _heads[snake];
    const Bits moves = MovesOf(head);
    double chances = 0;
    int options = 0;
    for (Bits rest = moves; rest && _survey.isWhole; rest &= rest - 1) {
      const int bit = Lowest(rest);
      _heads[snake] = {bit, head.toGo - 1, head.isPastLock || (_locks & Bit(bit))};
      _free ^= Bit(bit);
      if (IsHopeful()) {
        _paths[snake].push_back(IndexOf(bit));
        // A forced move does not change which snake is in hand, so the one before it is taken up
        // again.
        chances += Explore(Count(moves) > 1 ? snake : inHand);
        _paths[snake].pop_back();
        ++options;
      }
      _free ^= Bit(bit);
    }
    _heads[snake] = head;
    _survey.forks += options > 1;
    // Moves that fail the tests do not count: two hopeful ones with chances 1 and 0.5 give 0.75,
    // whatever else was on offer.
    return options > 0 ? chances / options : 0;
  }

  int _columns;
  SearchLimits _limits;
  Bits _free = 0, _keys = 0, _locks = 0;
  std::array<Bits, BIT_COUNT> _exits{};
  /// Of a number cell; 0 for any other.
  std::array<int, BIT_COUNT> _toGoOnEntry{};
  std::vector<Head> _heads;
  Paths _paths;
  Survey _survey;
};

}  // namespace

Paths PathsOf(const LevelData& level) {
  Paths paths;
  for (auto& [color, path] : level.Answer()) {
    if (color != ColorType::NONE) paths.push_back(std::move(path));
  }
  return paths;
}

double Survey::Difficulty() const {
  // One solution, 7 forks, a chance of 0.25 and 30 cells give 8 trials, then log2(8 / 0.25) = 5,
  // plus 3 for the size: 8. Without a solution both divisions would be by zero.
  const double trials = 1 + static_cast<double>(forks) / static_cast<double>(solutions.size());
  return std::round(100 * (std::log2(trials / chance) + cells / 10.0)) / 100;
}

Survey Search(const LevelData& level, const std::vector<Snake>& snakes, SearchLimits limits) {
  return Searcher(level, snakes, limits).Run();
}

Survey Search(const LevelData& level, SearchLimits limits) {
  std::vector<Snake> snakes;
  for (const CellPath& path : PathsOf(level)) {
    snakes.push_back({path.front(), static_cast<int>(path.size())});
  }
  return Search(level, snakes, limits);
}

}  // namespace cabinet::colorfill
